/*
 * Drives the hero from the player's input. Initialize stores the hero, builds the actions, starts
 * the modules and then fills the button context, which is rebuilt on each focus event. Every frame
 * the modules update first, and the polled direction is then handed to the hero's movement. Button
 * presses arrive from the input module and run whatever action the context holds for that button.
 * The context only borrows its actions; the controller owns them.
 */
#include "units/hero/UserUnitController.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainerExtensions.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/debug/DebugToolsScreen.h"
#include "screens/inventory/InventoryScreen.h"
#include "ui/gui/Gui.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/hero/FocusModule.h"
#include "units/hero/HeroActions.h"
#include "units/hero/InputModule.h"
#include "units/model/UnitModelController.h"
#include "units/model/WeaponModelController.h"
#include "units/skills/WhirlWind.h"
#include "units/unit/GameUnit.h"
#include "units/unit/UnitMovementController.h"

#include <cmath>

namespace {

// The first slot of that kind, unless it is empty.
template <typename T>
const T* FindFilledSlot(const EquipmentManager& equipment) {
    for (const auto& slot : equipment.Slots()) {
        // The search ends at the first match, so an empty first slot gives null even if a later
        // one of the kind is filled.
        if (const T* match = dynamic_cast<const T*>(slot.get()))
            return match->IsEmpty() ? nullptr : match;
    }
    return nullptr;
}

// Buttons may have no action in the context, and a press on one is then ignored.
void Execute(UserUnitController::UserAction* action) {
    if (action)
        action->Execute();
}

void TurnAtOnce(const Game::Unit& unit, glm::vec3 point) {
    const glm::vec3 way = point - unit.Position();
    // Height is ignored. The angle is 0 along +z and 90 along +x: a way of (1, 0, 0) gives
    // atan2(1, 0), which is 90 degrees. With no horizontal distance atan2 would yield 0 and swing
    // the hero round to +z, so he is left as he is.
    if (way.x != 0 || way.z != 0)
        unit.MovementController()->FaceImmediate(glm::degrees(std::atan2(way.x, way.z)));
}

} // namespace

// _focusSettings is declared before _focus, so it is already constructed when it is passed on.
UserUnitController::UserUnitController()
    : _input(std::make_unique<InputModule>()), _focus(std::make_unique<FocusModule>(_focusSettings)) {}

// Defined here because the unique_ptr members need the complete module and action types.
UserUnitController::~UserUnitController() = default;

void UserUnitController::OnCreate() {
    BuildUp(this);
    ContainerHolder::Container().RegisterInstance<UserUnitController>(this);
}

void UserUnitController::OnEnable() {
    // This can come before Initialize, in which case the module ignores it and enables itself
    // later.
    _input->Enable();
}

void UserUnitController::OnDisable() {
    _input->Disable();
}

void UserUnitController::OnDestroy() {
    GameContainerExtensions::UnregisterInstance<UserUnitController>(ContainerHolder::Container(), this);
}

void UserUnitController::Initialize(Game::Unit& hero) {
    // Must precede InitActions, since the skill actions look up their skills on the hero as they
    // are built.
    _hero = &hero;
    InitActions();
    for (Module* module : Modules())
        module->Initialize(*this);

    _focus->onFocusGained.Subscribe(this, &UserUnitController::UpdateContext);
    _focus->onFocusLost.Subscribe(this, &UserUnitController::UpdateContext);
    _focus->onFocusChanged.Subscribe(this, &UserUnitController::UpdateContext);
    // Fills the context for the first time without waiting for a focus event.
    UpdateContext();
    _isInitialized = true;
}

void UserUnitController::InitActions() {
    // The context holds raw pointers to the actions replaced below, so it is emptied before they
    // are destroyed.
    _context = {};
    _useBasicAttack = std::make_unique<UseBasicAttack>(*this);
    _useSpecialAttack = std::make_unique<UseSkill>(*this, &UseSkill::Find<WhirlWind>);
    _useSupplement = std::make_unique<UseItem>(*this, _supplementSlotId);
    _callUnit = std::make_unique<UseItem>(*this, UnitSlotId);
    _build = std::make_unique<Building>(*this);
    _swapTowerToArrow = std::make_unique<SwapTower>(*this, "ArcherTower");
    _swapTowerToIce = std::make_unique<SwapTower>(*this, "IceTower");
    _swapTowerToFire = std::make_unique<SwapTower>(*this, "FireTower");
}

std::array<UserUnitController::Module*, 2> UserUnitController::Modules() const {
    return {_input.get(), _focus.get()};
}

// _callUnit is not in this list and is reached through the context's secondaryC. The entries are
// null until InitActions has run.
std::array<UserUnitController::UserAction*, 7> UserUnitController::Actions() const {
    return {_useBasicAttack.get(),   _useSpecialAttack.get(), _useSupplement.get(),  _build.get(),
            _swapTowerToArrow.get(), _swapTowerToIce.get(),   _swapTowerToFire.get()};
}

void UserUnitController::OnFrame() {
    if (!_isInitialized)
        return;
    // Updated before the movement, so that the hero follows the direction read in this same frame.
    for (Module* module : Modules())
        module->Update();
    if (_hero)
        UpdateMovement();
}

void UserUnitController::UpdateMovement() const {
    UnitMovementController& movement = *_hero->MovementController();
    const ActiveSkill* skill = _hero->CurrentSkill();
    if (_hero->IsDead() || (skill && skill->BlocksMovement())) {
        // The movement controller keeps its desired direction, so it has to be zeroed or the hero
        // would go on with the last one.
        movement.desiredDirection2D = {0, 0};
        return;
    }
    movement.desiredMode = UnitMovementController::Modes::Run;
    movement.desiredDirection2D = _input->MoveDirection();
    movement.separateFacing = false;
}

void UserUnitController::UpdateContext() {
    // The four actions are the same whatever the focus is. Building and the tower swaps are not
    // among them.
    _context = {.main = _useBasicAttack.get(),
                .secondaryA = _useSupplement.get(),
                .secondaryB = _useSpecialAttack.get(),
                .secondaryC = _callUnit.get()};
    if (_hero)
        DisplayCurrentWeapon();
    // Raised last, so that listeners already find the new context and weapon.
    onContextChanged.Raise();
}

void UserUnitController::OnCallMain() const {
    // Also covers the time before Initialize, when there is no hero to turn.
    if (!_context.main)
        return;
    if (const IFocusable* target = _focus->Target())
        TurnAtOnce(*_hero, target->WorldPosition());
    _context.main->Execute();
}

void UserUnitController::OnCallSecondaryA() const {
    Execute(_context.secondaryA);
}

void UserUnitController::OnCallSecondaryB() const {
    Execute(_context.secondaryB);
}

void UserUnitController::OnCallSecondaryC() const {
    Execute(_context.secondaryC);
}

void UserUnitController::OnCallInventory() const {
    const InventoryScreen* inventory = _screenManager->Get<InventoryScreen>();
    // Closing does not ask about the hero, so an inventory left open at his death can still be
    // closed.
    if (inventory && inventory->Object().IsActiveInHierarchy()) {
        _screenManager->Hide<InventoryScreen>();
        _screenManager->Show<UserControllsOverlay>();
    } else if (_hero && _hero->IsAlive()) {
        _screenManager->Show<InventoryScreen>();
    }
}

void UserUnitController::OpenDebugWindow() const {
    _screenManager->Show<DebugToolsScreen>();
}

const EquipmentManager* UserUnitController::FindEquipment() {
    // A success is kept, while a failure is not, so each later call looks again and logs again
    // until the equipment is registered.
    if (!_equipmentManager && ContainerHolder::Container().IsRegistred<EquipmentManager>())
        _equipmentManager = Resolve<EquipmentManager>();
    if (!_equipmentManager)
        Log::Error("EquipmentManager is null");
    return _equipmentManager.Get();
}

void UserUnitController::DisplayCurrentWeapon() {
    const EquipmentManager* equipment = FindEquipment();
    if (!equipment)
        return;
    const auto* slot = FindFilledSlot<EquipmentManager::WeaponSlot>(*equipment);
    // An empty name clears the hand. That covers an empty slot and a weapon without a definition.
    DisplayInHand(slot && slot->WeaponDef() ? slot->WeaponDef()->ModelFilename : "");
}

// The tool stays in hand until the next UpdateContext, which puts the weapon back.
void UserUnitController::DisplayTool(ToolsTypes) {
    const EquipmentManager* equipment = FindEquipment();
    if (!equipment)
        return;
    const auto* slot = FindFilledSlot<EquipmentManager::ToolSlot>(*equipment);
    DisplayInHand(slot && slot->ToolDef() ? slot->ToolDef()->ModelFilename : "");
}

void UserUnitController::DisplayInHand(const std::string& modelFilename) const {
    if (modelFilename.empty())
        return _hero->Model().ClearWeapon();
    const std::string path = ResourcePath::Weapons::GetTemplatePath(modelFilename);
    _hero->Model().DisplayWeapon(_resourceLoader->LoadResource<WeaponModelController>(path));
}
