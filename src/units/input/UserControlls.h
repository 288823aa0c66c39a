#pragma once

#include "base/Ref.h"
#include "engine/input/InputActionAsset.h"

// The hero's controls for keyboard, gamepad and on-screen stick, as "Configs/UserControlls" binds them.
// They start disabled.
class UserControlls final : public InputActionAsset {
public:
    // For whoever wants to hear every phase of every action. It also derives from Tracked.
    class IUnitControllsActions {
    public:
        virtual void OnMove(const InputAction& action) = 0;
        virtual void OnMainAction(const InputAction& action) = 0;
        virtual void OnSecondaryActionA(const InputAction& action) = 0;
        virtual void OnSecondaryActionB(const InputAction& action) = 0;
        virtual void OnSecondaryActionC(const InputAction& action) = 0;
        virtual void OnInventory(const InputAction& action) = 0;
        virtual void OnDebug(const InputAction& action) = 0;

    protected:
        virtual ~IUnitControllsActions() = default;
    };

    // The map "Unit Controlls".
    class UnitControllsActions final : public Tracked {
    public:
        explicit UnitControllsActions(InputActionAsset& asset);

        InputAction& Move;
        InputAction& MainAction;
        InputAction& SecondaryActionA;
        InputAction& SecondaryActionB;
        InputAction& SecondaryActionC;
        InputAction& Inventory;
        InputAction& Debug;

        InputActionMap& Get() const { return _map; }
        bool IsEnabled() const { return _map.IsEnabled(); }
        void Enable() { _map.Enable(); }
        void Disable() { _map.Disable(); }

        // Replaces the listener; null leaves none.
        void SetCallbacks(IUnitControllsActions* instance) { _callbacks = instance; }

    private:
        void Relay(InputAction& action, void (IUnitControllsActions::*handler)(const InputAction&));

        InputActionMap& _map;
        Ref<IUnitControllsActions> _callbacks;
    };

    // Throws when the description lacks the map or one of its actions.
    UserControlls();

    const ControlScheme& KeyboardScheme() const { return Scheme("Keyboard"); }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& TouchscreenScheme() const { return Scheme("Touchscreen"); }

    UnitControllsActions UnitControlls{*this};

private:
    const ControlScheme& Scheme(std::string_view name) const;
};
