/*
 * Lists the perk classes that a definition can name. Each entry pairs a name with the type's
 * fields and a function that builds it, which Perk::Create calls once it has found the name.
 */
#include "units/perks/ConstBuffs.h"
#include "units/perks/Restoratives.h"
#include "units/perks/UnitsCall.h"
#include "units/skills/TraitFields.h"

namespace {

template <typename T>
Perk::Class ClassOf(std::string_view name) {
    // Captures nothing, so it converts to the plain function pointer in Class.
    const auto make = [](Game::Unit& owner, const PerkDef& def) -> std::unique_ptr<Perk> {
        return std::make_unique<T>(owner, def);
    };
    return {{name, Trait::FieldsOf<T>()}, make};
}

} // namespace

std::span<const Perk::Class> Perk::Classes() {
    using namespace Game::Perks;
    // Static, so the returned span stays valid after the call.
    static const Class All[] = {
        ClassOf<ConstBuffAttribute>("ConstBuffAttribute"),
        ClassOf<ConstBuffProperty>("ConstBuffProperty"),
        ClassOf<ConstBuffResourceRegen>("ConstBuffResourceRegen"),
        ClassOf<ConstBuffResourceValue>("ConstBuffResourceValue"),
        ClassOf<Food>("Food"),
        ClassOf<RestoreInstant>("RestoreInstant"),
        ClassOf<UnitsCall>("UnitsCall"),
    };
    return All;
}
