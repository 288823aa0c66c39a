#pragma once

#include "base/Global.h"
#include "engine/scene/Component.h"

class Container;

namespace GameInitState {

// Once this is set, an InitableComponent starts by itself like any other component.
inline Global<bool> InitComplete;

} // namespace GameInitState

class IInitable {
public:
    // The lowest starts first.
    virtual int32_t Priority() const = 0;
    virtual void OnInitDone() = 0;

protected:
    ~IInitable() = default;
};

// A component that does nothing until the application has been initialised.
class InitableComponent : public Component, public IInitable {
public:
    // Starts the initable components of an object, or of its whole active tree, in order of priority.
    static void Initialize(SceneObject& object, bool recursive);

    bool Initialized() const { return _initialized; }
    int32_t Priority() const override { return _priority; }
    void SetPriority(int32_t priority) { _priority = priority; }
    void OnInitDone() override;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_priority", &InitableComponent::_priority)};
    }

protected:
    void OnStart() override;

    // The final class injects itself here, with `container.BuildUp(this)`.
    virtual void Inject(Container& container) = 0;
    virtual void SafeStart() {}
    virtual void SafeUpdate() {}

private:
    void OnFrame() override;

    bool _initialized = false;
    int32_t _priority = 0;
};
