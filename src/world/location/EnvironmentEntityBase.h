#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "rules/world/EntityState.h"
#include "world/location/GuidContainer.h"

// A scene object that mirrors its record S in the world module. Views take their first look from
// OnFirstSetup, and animate on the other two events.
template <std::derived_from<EntityState> S>
class EnvironmentEntityBase : public Component {
public:
    Event<> OnFirstSetup;
    // After each later state, and then with the new status if that differs.
    Event<> OnRefresh;
    Event<uint8_t> OnStatusChanged;

    const std::string& GuidId() const { return _guidContainer->GuidId(); }
    void SetGuidId(std::string id) { _guidContainer->SetGuidId(std::move(id)); }
    uint8_t Status() const { return _status; }
    // UTC ticks.
    int64_t StatusChangedTimeStamp() const { return _statusChangedTimeStamp; }

    // What the scene proposes for an object that the profile does not know yet.
    virtual S GetState() const {
        S state;
        state.GuidId = GuidId();
        state.Status = _status;
        state.StatusChangedTimeStamp = _statusChangedTimeStamp;
        return state;
    }

    void SetupUsingState(const S& state) {
        Initialize();
        Refresh(state);
        if (!std::exchange(_firstSetup, true))
            OnFirstSetup.Raise();
    }

    static constexpr auto Fields(auto field) {
        using Self = EnvironmentEntityBase;
        return std::tuple{field("GuidContainer", &Self::_guidContainer), field("Status", &Self::_status)};
    }

protected:
    void OnCreate() override { Initialize(); }
    // Once, before any state: the place to have dependencies injected.
    virtual void OnInitialize() = 0;

    virtual void Refresh(const S& state) {
        SetGuidId(state.GuidId.value_or(""));
        const uint8_t oldStatus = std::exchange(_status, state.Status);
        _statusChangedTimeStamp = state.StatusChangedTimeStamp;
        if (!_firstSetup)
            return;
        OnRefresh.Raise();
        if (state.Status != oldStatus)
            OnStatusChanged.Raise(state.Status);
    }

    uint8_t _status = 0;
    int64_t _statusChangedTimeStamp = 0;

private:
    void Initialize() {
        if (std::exchange(_initialized, true))
            return;
        if (!_guidContainer)
            _guidContainer = &Object().template GetOrAddComponent<GuidContainer>();
        OnInitialize();
    }

    Ref<GuidContainer> _guidContainer;
    bool _initialized = false;
    bool _firstSetup = false;
};
