#pragma once

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/SceneObject.h"

template <typename T>
class SingleObject;

// Scene objects of a kind of which only one may be active, such as cameras: the top one.
template <typename T>
class SingleObjectStack {
public:
    // Raised before the object is activated (true) or deactivated.
    Event<SingleObject<T>&, bool> OnObjectSwitched;

    SingleObject<T>* TopObject() const { return _objects.empty() ? nullptr : _objects.back().Get(); }

    // An object that is in the stack already moves to the top.
    void Push(const Ref<SingleObject<T>>& object) {
        if (!object) {
            Log::Error("Can't push null to objects stack");
            return;
        }
        Forget(*object);
        SwitchTop(false);
        _objects.push_back(object);
        SwitchTop(true);
    }

    // The bottom object is never popped.
    void Pop() {
        if (_objects.size() <= 1)
            return;
        SwitchTop(false);
        _objects.pop_back();
        SwitchTop(true);
    }

    void RemoveObject(const SingleObject<T>& object) {
        if (&object == TopObject())
            Pop();
        else
            Forget(object);
    }

private:
    void Forget(const SingleObject<T>& object) {
        std::erase_if(_objects, [&](const auto& member) { return member.Get() == &object; });
    }

    void SwitchTop(bool active) {
        SingleObject<T>* top = TopObject();
        if (!top)
            return;
        OnObjectSwitched.Raise(*top, active);
        active ? top->Activate() : top->Deactivate();
    }

    std::vector<Ref<SingleObject<T>>> _objects; // bottom first
};

// The base of a component that is on the container's SingleObjectStack<T> for as long as it exists.
template <typename T>
class SingleObject : public Component {
public:
    virtual void Activate() { Object().SetActive(true); }
    virtual void Deactivate() { Object().SetActive(false); }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("stack", &SingleObject::_stack)};
    }

protected:
    void OnCreate() override {
        BuildUp(this);
        if (!_stack)
            throw std::logic_error("No stack is registered for " + Describe());
        _stack->Push(this);
    }

    void OnDestroy() override {
        if (_stack)
            _stack->RemoveObject(*this);
    }

private:
    std::shared_ptr<SingleObjectStack<T>> _stack;
};
