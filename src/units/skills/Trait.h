#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct TraitDef;
struct TraitMetaDef;

// A skill or a perk: an object whose class is named by a definition row, and whose tuning fields are
// filled from that row's ten parameter columns. It lists those fields in a `Fields` table.
class ITrait {
public:
    virtual ~ITrait() = default;
};

namespace Trait {

struct Field {
    std::string_view Name;
    // Text that does not parse leaves the field as it is.
    std::function<void(ITrait& trait, std::string_view text)> Assign;
};

// A class that definitions may name; TraitFields.h reads its fields. Skills and perks each derive
// from this to add their way of making an instance.
struct Class {
    std::string_view Name;
    std::vector<Field> Fields;
};

// What a meta row says about a class: which field each parameter column feeds.
struct Meta {
    bool IsInitialized() const { return type != nullptr; }

    // Null when no class has the row's name.
    const Class* type = nullptr;
    // By column; null where the row names no field of the class.
    std::vector<const Field*> definedFields;
    std::vector<std::string> definedParameters;
    int valueParamIndex = -1;
    int valueBehaviourParamIndex = -1;
};

// By class name.
using Metas = std::map<std::string, Meta, std::less<>>;

// Adds the row's meta unless its class name is empty. `type` is the class of that name, which must
// outlive the metas; when it is null, `prefix` completes the name in the warning. Throws for a
// second row of one class.
void AddMeta(Metas& metas, const TraitMetaDef& row, const Class* type, std::string_view prefix);

// The metas of a table of rows, given all the classes that there are.
Metas BuildMetas(const auto& rows, const auto& classes, std::string_view prefix) {
    Metas metas;
    for (const auto& row : rows) {
        const auto found = std::ranges::find(classes, row.Class, &Class::Name);
        AddMeta(metas, row, found == classes.end() ? nullptr : &*found, prefix);
    }
    return metas;
}

// Writes the definition's parameters into the trait. Throws when its class has no meta.
void Apply(ITrait& trait, const TraitDef& def, const Metas& metas);

} // namespace Trait
