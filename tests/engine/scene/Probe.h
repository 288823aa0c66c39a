/*
 * Gives the tests a component that reports its callbacks and can be told to act in them. A
 * ProbeTest owns the script and points Probe::Current at it; each probe's callback goes through
 * Note, which appends to the trace and then runs the plan for that object and callback, if there
 * is one.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "support/engine/EngineTest.h"

#include <map>

// Writes each of its callbacks into a shared trace, and does in it whatever the test has planned.
class Probe : public Component {
public:
    struct Script {
        std::string Trace;
        // By "<object>.<callback>".
        std::map<std::string, std::function<void(Probe&)>> Plans;
    };

    struct Link {
        Ref<Probe> To;

        static constexpr auto Fields(auto field) { return std::tuple{field("To", &Link::To)}; }
    };

    // Null until a ProbeTest is constructed, and Note doesn't check it.
    static inline Script* Current = nullptr;

    int Number = 0;
    Ref<SceneObject> Node;
    std::vector<Link> Links;
    MethodCall Call;

    void Add(int amount) { Number += amount; }

    // The names are those used as keys in the JSON; any other key is refused as an unknown field.
    static constexpr auto Fields(auto field) {
        return std::tuple{field("Number", &Probe::Number), field("Node", &Probe::Node),
                          field("Links", &Probe::Links), field("Call", &Probe::Call)};
    }
    static constexpr auto Methods(auto method) { return std::tuple{method("Add", &Probe::Add)}; }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The entry is written before the plan runs, so whatever the plan sets off is traced after it.
    // The plan is taken out of the map first and thus runs once, even if it throws or causes the
    // same callback again.
    void Note(const std::string& callback) {
        const std::string name = Object().Name() + "." + callback;
        Current->Trace += (Current->Trace.empty() ? "" : " ") + name;
        if (auto plan = Current->Plans.extract(name))
            plan.mapped()(*this);
    }
};

// Behaves like Probe, but has a type of its own to register with another priority.
class EarlyProbe : public Probe {};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Probe::Current = &script; }

    void RegisterComponents(ComponentRegistry& registry) override {
        registry.Add<Probe>("Probe");
        registry.Add<EarlyProbe>("EarlyProbe", CreationPriority::Manager);
    }

    // On an active object, create and enable have already run when this returns.
    static Probe& Make(std::string name, SceneObject* parent = nullptr) {
        return Scene::CreateObject(std::move(name), parent).AddComponent<Probe>();
    }

    std::string TakeTrace() { return std::exchange(script.Trace, {}); }

    std::string TraceOfFrame() {
        TakeTrace();
        RunFrames();
        return TakeTrace();
    }

    Probe::Script script;
};
