/*
 * Turns meta rows into a map from parameter columns to fields, then uses it to fill a trait from a
 * definition. AddMeta must have run for a class before Apply meets a definition of it.
 */
#include "units/skills/Trait.h"

#include "base/Log.h"
#include "core/sharedlogic/definitions/TraitDefs.h"

#include <algorithm>

namespace Trait {
namespace {

Meta MakeMeta(const TraitMetaDef& row, const Class& type) {
    Meta meta{.type = &type,
              .valueParamIndex = row.ValueIndex,
              .valueBehaviourParamIndex = row.ValueBehaviourIndex};
    for (const std::string& name : row.Parameters()) {
        const auto field = std::ranges::find(type.Fields, name, &Field::Name);
        // A null keeps the column numbers aligned: for the names DmgRadius, Foo, Duration, with
        // Foo unknown, Duration stays at index 2 and takes the third value.
        meta.definedFields.push_back(field == type.Fields.end() ? nullptr : &*field);
        meta.definedParameters.push_back(name);
    }
    return meta;
}

} // namespace

void AddMeta(Metas& metas, const TraitMetaDef& row, const Class* type, std::string_view prefix) {
    if (row.Class.empty())
        return;
    if (!type)
        Log::Warning("Trait meta for type '{0}' is not initialized: type '{1}{0}' not found", row.Class,
                     prefix);
    // An unknown type still gets an entry, with no fields, so Apply then writes nothing instead of
    // throwing.
    if (!metas.emplace(row.Class, type ? MakeMeta(row, *type) : Meta{}).second)
        throw std::invalid_argument(fmt::format("Two meta rows describe the class '{}'", row.Class));
}

void Apply(ITrait& trait, const TraitDef& def, const Metas& metas) {
    const auto meta = metas.find(def.Class);
    if (meta == metas.end())
        throw std::out_of_range(fmt::format("The class '{}' has no meta row", def.Class));

    const auto values = def.Parameters();
    const std::vector<const Field*>& fields = meta->second.definedFields;
    for (size_t column = 0; column < fields.size(); ++column) {
        if (fields[column])
            fields[column]->Assign(trait, values.at(column));
    }
}

} // namespace Trait
