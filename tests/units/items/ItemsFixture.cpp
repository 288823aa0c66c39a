/*
 * Builds the world the item tests run in: definition pages, a few resources, a ground, the rules
 * over a new profile, a hero and his managers. SetUp does this in a fixed order, because the
 * managers need both the container filled by StartRules and the hero. The helpers then write to
 * the storage with commands, and Contents reads it back from the rules, so a test compares what is
 * saved with what the live objects show.
 */
#include "units/items/ItemsFixture.h"

#include "backbone/BackboneComponents.h"
#include "backbone/Config.h"
#include "backbone/commands/CommandProcessor.h"
#include "backbone/requests/RequestQueue.h"
#include "backbone/requests/SharedTime.h"
#include "base/Parse.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "rules/storage/StorageModule.h"
#include "support/logic/Playthrough.h"
#include "units/items/ItemModelController.h"
#include "utils/UpdateProvider.h"

// A derived fixture calls this and then replaces or adds whole pages by name, so a changed row
// here reaches the tests in the other files too.
DefinitionPages ItemsFixture::Pages() const {
    // Some rows are incomplete on purpose of a test. The Ghost names a model that is not provided,
    // the Stick has no weapon row, the Knuckles lend the hero's own "Slash", the Whistle calls a
    // unit that is not defined, and Heal has an effect without a file. Coin and Bread stack
    // without a StackLimit, so a slot holds 5000 coins. Filling such a gap would take the point
    // out of the test that relies on it.
    return {
        {"Items", R"([
            {"Id": "Wood", "ModelFilename": "Thing", "CanStack": true, "StackLimit": 10},
            {"Id": "Coin", "ModelFilename": "Thing", "CanStack": true},
            {"Id": "Ghost", "ModelFilename": "Nothing"},
            {"Id": "Club", "ModelFilename": "Thing", "CanBreak": true, "Durability": 2},
            {"Id": "Bow", "CanBreak": true, "Durability": 2}, {"Id": "Knuckles"}, {"Id": "Stick"},
            {"Id": "Vest", "CanBreak": true, "Durability": 3}, {"Id": "Ring"}, {"Id": "Amulet"},
            {"Id": "Bread", "CanStack": true, "SpendOnUse": true},
            {"Id": "Potion", "CanStack": true, "StackLimit": 20, "SpendOnUse": true}, {"Id": "Horn"},
            {"Id": "Whistle"}])"},
        {"EqpSlots", R"([
            {"Id": "Supplement", "Type": "Supplement"}, {"Id": "Weapon", "Type": "Weapon"},
            {"Id": "Body", "Type": "Body"}, {"Id": "Finger", "Type": "Finger"}, {"Id": "Neck", "Type": "Neck"},
            {"Id": "Unit", "Type": "Unit"}])"},
        {"EqpItems", R"([
            {"ItemId": "Club", "SlotType": "Weapon"}, {"ItemId": "Bow", "SlotType": "Weapon"},
            {"ItemId": "Vest", "SlotType": "Body"}])"},
        {"EqpWeapon", R"([
            {"ItemId": "Club", "AttackId": "Punch", "ModelFilename": "Thing"},
            {"ItemId": "Bow", "AttackId": "Shot", "ModelFilename": "Thing"},
            {"ItemId": "Knuckles", "AttackId": "Slash", "ModelFilename": "Thing"}])"},
        {"EqpArmor", R"([{"ItemId": "Vest", "Defence": 4}])"},
        {"PerksMetas", R"([
            {"Class": "ConstBuffAttribute", "Param0": "value", "Param1": "attributeType"},
            {"Class": "ConstBuffProperty", "Param0": "value", "Param1": "propertyType"},
            {"Class": "ConstBuffResourceRegen", "Param0": "value"},
            {"Class": "ConstBuffResourceValue", "Param0": "value"},
            {"Class": "Food", "Param0": "value", "Param1": "duration", "Param2": "soundId"},
            {"Class": "RestoreInstant", "Param0": "value", "Param1": "valueBehavior"},
            {"Class": "UnitsCall", "Param0": "unitModel"}, {"Class": "Lost"}])"},
        {"PerksActive", R"([
            {"Id": "Eat", "Class": "Food", "Param0": "30", "Param1": "10", "Param2": "eat"},
            {"Id": "Heal", "Class": "RestoreInstant", "Cooldown": 3, "Param0": "0.25", "Param1": "Pct"},
            {"Id": "Call", "Class": "UnitsCall", "Param0": "Knight"},
            {"Id": "Whistle", "Class": "UnitsCall", "Param0": "Dragon"}])"},
        {"PerksPassive", R"([
            {"Id": "Might", "Class": "ConstBuffAttribute", "Param0": "3", "Param1": "Strength"},
            {"Id": "Guard", "Class": "ConstBuffProperty", "Param0": "2", "Param1": "Defence"},
            {"Id": "Vigor", "Class": "ConstBuffResourceValue", "Param0": "50"},
            {"Id": "Mend", "Class": "ConstBuffResourceRegen", "Param0": "5"}])"},
        {"ItemsPerks", R"([
            {"ItemId": "Bread", "PerkId": "Eat"}, {"ItemId": "Potion", "PerkId": "Heal"},
            {"ItemId": "Horn", "PerkId": "Call"}, {"ItemId": "Whistle", "PerkId": "Whistle"},
            {"ItemId": "Ring", "PerkId": "Might"}, {"ItemId": "Ring", "PerkId": "Guard"},
            {"ItemId": "Amulet", "PerkId": "Vigor"}, {"ItemId": "Amulet", "PerkId": "Mend"}])"},
        {"PerksVFX", R"([
            {"PerkId": "Heal", "File": "Nothing"},
            {"PerkId": "Heal", "File": "Sparks", "KeyPoint": "Chest", "Stick": true}])"},
    };
}

void ItemsFixture::RegisterComponents(ComponentRegistry& registry) {
    ArenaTest::RegisterComponents(registry);
    RegisterBackboneComponents(registry);
}

// Resources are provided before anything that loads them is spawned, and the hero is made before
// the managers. A derived SetUp has to call this one first, since it relies on the filled
// container.
void ItemsFixture::SetUp() {
    ArenaTest::SetUp();
    Provide("Models/Items/Thing", R"({"template": "Models/Items/Base/Stackable"})");
    Provide("Models/Weapons/Thing", R"({"components": {"WeaponModelController": {}}})");
    Provide("Entities/SpecialEffects/Sparks",
            R"({"components": {"ParticleSystem": {}, "SpecialEffect": {"Particles": "#"}}})");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
    // tests expect dropped items to rest.
    Spawn(R"({"layer": "Ground", "position": [0, -0.5, 0],
              "components": {"BoxCollider": {"Size": [100, 1, 100]}}})");
    // Subscribed before the managers exist, so that no sound of theirs is missed. The name arrives
    // as a view and is stored as a string of its own, because the view need not outlive the call.
    Audio::onPlay.Subscribe(this, [this](std::string_view group) { sounds.emplace_back(group); });

    StartRules();
    Perk::InitizalizeMeta(definitions->PerkMetaDefs);
    // The fixture itself is the provider and reads its hero field at each call. A test that
    // assigns another unit to hero therefore needs no new registration.
    ContainerHolder::Container().RegisterInstance<IHeroProvider>(Ref<IHeroProvider>(this));
    hero = &MakeUnit("Hero", players);
    CreateManagers();
}

// Fills the container with the services the commands go through and then with the rule modules. It
// must run before CreateManagers and before a test resolves a module or sends a command.
void ItemsFixture::StartRules() {
    using namespace ContainerExtensions;
    MessageCoder::SetAuthKey(std::string(32, '7'));
    Container& container = ContainerHolder::Container();
    container.RegisterInstance<IGameDefinitions>(definitions).RegisterSingleton<RequestQueue>();
    // Resolves to the RequestQueue singleton, so both types lead to the same object rather than to
    // two queues with separate state.
    container.RegisterCustom<IPlayerIdProvider>([] { return Resolve<RequestQueue>(); });
    RegisterSettingsAsset<Config>(container);
    RegisterSceneSingleton<UpdateProvider>(container, Lifespan::Persistent);
    RegisterSceneSingleton<CommandProcessor>(container, Lifespan::Persistent);
    RegisterSceneSingleton<SharedTime>(container, Lifespan::Persistent);
    // The result is dropped on purpose: the call makes the singleton now instead of at its first
    // use.
    Resolve<RequestQueue>();

    // The logic gets the same definitions that are registered above, so the rules and the scene
    // agree on limits and durabilities. The profile is made once here, which is why managers
    // created again later find the earlier storage.
    const auto logic = std::make_shared<SharedLogicCore>(NewProfile(), definitions);
    container.RegisterInstance<ISharedLogic>(logic);
    logic->RegisterModulesInContainer(container);
}

// Can be called again to imitate a restart: the scene objects are new, while the storage and
// experience in the rules remain. Slots and pointers taken from the former managers must not be
// used afterwards.
void ItemsFixture::CreateManagers(int bagCapacity) {
    // Destroyed at once rather than at the end of the frame, so that old and new managers never
    // react to the same change together.
    if (_managers)
        DestroyImmediately(*_managers);
    // The order of SlotsIds gives the storage index of each slot and has to match EquipmentIndex.
    // With the weapon first, WeaponIndex is 0 in both.
    _managers = &Spawn(R"({"components": {
        "EquipmentManager": {"StorageId": "Gear", "ArmorBrokeSound": "rip", "WeaponBrokeSound": "snap",
                             "SlotsIds": ["Weapon", "Body", "Supplement", "Finger", "Neck", "Unit"]},
        "ExpirienceManager": {"LevelUpSound": "fanfare", "LevelUpEffect": "Entities/SpecialEffects/Sparks"},
        "InventoryManager": {"StorageId": "Bag", "PickSound": "pick", "StorageCapacity": )" +
                       std::to_string(bagCapacity) + "}}}");
    bag = _managers->GetComponent<InventoryManager>();
    equipment = _managers->GetComponent<EquipmentManager>();
    // Lets the new components start before a test uses them.
    RunFrames();
}

// Writes the item with its full durability from the definitions. The command knows nothing of slot
// types, so tests can put a Potion into the Supplement slot without an equipment row.
void ItemsFixture::Insert(const StorageManager& manager, int index, const std::string& itemId, int stack) {
    const int durability = definitions->ItemDefDict.At(itemId).Durability;
    SharedLogicCommand::StorageModule::Insert(itemId, stack, durability, manager.StorageId(), index);
}

void ItemsFixture::PutInBag(int index, const std::string& itemId, int stack) {
    Insert(*bag, index, itemId, stack);
}

// An item already in the slot is replaced. The returned slot is the manager's own, so a test can
// keep it and see later wear or emptying through it.
EquipmentManager::Slot& ItemsFixture::Wear(EquipmentIndex index, const std::string& itemId, int stack) {
    Insert(*equipment, index, itemId, stack);
    return *equipment->FindSlot(equipment->GetEquipmentSlotId(index));
}

// The model is always "Thing", whatever the item's definition names, so this does not test the
// choice of a model.
PickableItem& ItemsFixture::LayDown(const std::string& itemId, int stack, glm::vec3 position) {
    return PickableItem::Spawn(
        *Resources::Load<PickableItem>("Entities/PickableItemBase"), {itemId, stack, 1},
        *Resources::Load<ItemModelController>("Models/Items/Thing"), position, NoRotation);
}

std::string ItemsFixture::Contents(const StorageManager& manager) {
    const std::shared_ptr<StorageModule> storage = Resolve<StorageModule>();
    std::vector<std::string> slots;
    // Walks the capacity known to the rules, not the manager's slots. A slot the manager refused
    // to make still prints as "-", and a stack placed past the old end shows up once the storage
    // has grown.
    for (int index = 0; index < storage->GetStorageCapacity(manager.StorageId()); ++index) {
        const ItemData item = storage->GetData(manager.StorageId(), index);
        slots.push_back(item.id.empty() ? "-" : fmt::format("{} {}", item.id, item.stack));
    }
    return Join(slots, ", ");
}
