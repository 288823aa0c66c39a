#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "units/hero/FocusSettings.h"

#include <array>
#include <memory>
#include <string>

class EquipmentManager;
class Gui;
class IResourceLoaderService;
enum class ToolsTypes;

namespace Game {
class Unit;
}

// The player's hold on the hero. It turns input into movement and actions, and keeps the hero aimed at
// the nearest thing worth his attention. It does nothing until Initialize.
class UserUnitController final : public Component {
public:
    // A part of the controller that works every frame.
    class Module : public Tracked {
    public:
        virtual void Initialize(UserUnitController& controller) { _controller = &controller; }
        virtual void Update() = 0;

    protected:
        UserUnitController* _controller = nullptr;
    };

    // Each in a header of its name.
    class InputModule;
    class FocusModule;
    class UserAction;

    // In units/hero/HeroActions.h.
    class UseSkill;
    class UseBasicAttack;
    class Building;
    class UseItem;
    class SwapTower;

    // In units/hero/Interactions.h.
    template <typename T>
    class Interaction;
    class Refining;
    class Confirmation;
    class Increment;
    class Decrement;

    // What the four buttons do. Any of them may be null.
    struct ActionsContext {
        UserAction* main = nullptr;
        UserAction* secondaryA = nullptr;
        UserAction* secondaryB = nullptr;
        UserAction* secondaryC = nullptr;
    };

    static constexpr std::string_view UnitSlotId = "Unit";

    UserUnitController();
    ~UserUnitController() override;

    // The hero's skills and the equipment's slots must exist by now.
    void Initialize(Game::Unit& hero);

    // After every rebuild of the context, which each change of focus brings about.
    Event<> onContextChanged;

    // Null before Initialize.
    Game::Unit* Hero() const { return _hero.Get(); }
    InputModule& Input() const { return *_input; }
    FocusModule& Focus() const { return *_focus; }
    std::array<Module*, 2> Modules() const;
    const ActionsContext& Context() const { return _context; }
    // The attack, the special attack, the supplement, building, and the swaps to the three towers.
    std::array<UserAction*, 7> Actions() const;

    // Turns the hero to his focus first, even if the action then refuses.
    void OnCallMain() const;
    void OnCallSecondaryA() const;
    void OnCallSecondaryB() const;
    void OnCallSecondaryC() const;
    // Opens the inventory, or goes back from it to the controls. A dead hero cannot open it.
    void OnCallInventory() const;
    void OpenDebugWindow() const;

    void DisplayCurrentWeapon();
    // Shows what the first tool slot holds, whichever type is asked for.
    void DisplayTool(ToolsTypes type);

    static constexpr auto Fields(auto field) {
        using S = UserUnitController;
        return std::tuple{field("supplementSlotId", &S::_supplementSlotId),
                          field("focus", &S::_focusSettings)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = UserUnitController;
        return std::tuple{field("ScreenManager", &S::_screenManager),
                          field("ResourceLoader", &S::_resourceLoader)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void InitActions();
    void UpdateContext();
    void UpdateMovement() const;
    // The equipment is created after this controller. Null, with a message, in a scene that has none.
    const EquipmentManager* FindEquipment();
    void DisplayInHand(const std::string& modelFilename) const;

    Ref<Gui> _screenManager;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    Ref<EquipmentManager> _equipmentManager;
    Ref<Game::Unit> _hero;

    std::string _supplementSlotId = "Supplement";
    FocusSettings _focusSettings;
    std::unique_ptr<InputModule> _input;
    std::unique_ptr<FocusModule> _focus;
    bool _isInitialized = false;

    ActionsContext _context;
    std::unique_ptr<UserAction> _useBasicAttack;
    std::unique_ptr<UserAction> _useSpecialAttack;
    std::unique_ptr<UserAction> _useSupplement;
    std::unique_ptr<UserAction> _callUnit;
    std::unique_ptr<UserAction> _build;
    std::unique_ptr<UserAction> _swapTowerToArrow;
    std::unique_ptr<UserAction> _swapTowerToIce;
    std::unique_ptr<UserAction> _swapTowerToFire;
};
