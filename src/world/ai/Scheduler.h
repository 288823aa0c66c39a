#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

// Spreads a per-object update over frames, at a fixed cost a frame however many objects there are.
// They are visited in a cycle, in order of registration, and none twice in one frame. An update may
// register and unregister objects; one that throws is logged, and the cycle goes on.
template <typename S>
class Scheduler : public Tracked {
public:
    // Starts the cycle as a routine of the host, where the last Stop left it.
    void Play(Component& host) {
        if (_isPlaying)
            return;
        _isPlaying = true;
        _playRoutine = host.StartRoutine(UpdateTask());
    }

    void Stop() {
        _isPlaying = false;
        _playRoutine.Stop();
    }

    void Register(S& object) {
        if (std::ranges::find(_registry, Ref<S>(&object)) != _registry.end())
            return;
        _registry.push_back(&object);
        _maxRegistryCount = std::max(_maxRegistryCount, _registry.size());
    }

    // Later objects move down a slot, so one of them may be passed over once.
    void Unregister(const S& object) { std::erase(_registry, &object); }

    // The number of slots in the cycle. A slot beyond the registered objects is empty and costs a frame.
    size_t RegistrySize() const {
        return MaintainConstantLoadAmmount() ? _registry.size() : _maxRegistryCount;
    }
    void SetMinRegistrySize(size_t size) { _maxRegistryCount = size; }

protected:
    // Whether the cycle shrinks with the registry, or stays as long as that has ever been.
    virtual bool MaintainConstantLoadAmmount() const { return false; }
    // A fraction is carried over to the next frame.
    virtual float ObjectsPerFrame() const { return 1; }
    virtual void UpdateObject(S& object) = 0;

    virtual Routine UpdateTask() {
        std::vector<const S*> updatedThisFrame;
        while (_isPlaying) {
            if (_registry.empty())
                co_await NextFrame();

            int budget = TakeBudget();
            if (budget == 0)
                co_await NextFrame();

            updatedThisFrame.clear();
            for (; budget > 0 && _isPlaying && RegistrySize() > 0; --budget) {
                if (_currentUpdateIndex >= RegistrySize())
                    _currentUpdateIndex = 0;

                if (_currentUpdateIndex >= _registry.size()) {
                    co_await NextFrame();
                    updatedThisFrame.clear();
                } else if (S* object = _registry[_currentUpdateIndex].Get()) {
                    if (std::ranges::find(updatedThisFrame, object) != updatedThisFrame.end())
                        break;
                    updatedThisFrame.push_back(object);
                    UpdateGuarded(*object);
                }

                if (++_currentUpdateIndex >= RegistrySize())
                    _currentUpdateIndex = 0;
            }
            co_await NextFrame();
        }
    }

private:
    int TakeBudget() {
        _accumulatedObjectFraction += std::max(ObjectsPerFrame(), 0.0f);
        const int whole = static_cast<int>(_accumulatedObjectFraction);
        _accumulatedObjectFraction -= static_cast<float>(whole);
        return whole;
    }

    void UpdateGuarded(S& object) {
        try {
            UpdateObject(object);
        } catch (...) {
            Log::CurrentException("a scheduled update");
        }
    }

    std::vector<Ref<S>> _registry;
    size_t _maxRegistryCount = 0;
    size_t _currentUpdateIndex = 0;
    float _accumulatedObjectFraction = 0;
    RoutineHandle _playRoutine;
    bool _isPlaying = false;
};
