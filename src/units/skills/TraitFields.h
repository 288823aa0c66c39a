#pragma once

#include "base/Fields.h"
#include "units/skills/Trait.h"
#include "utils/text/ParsingUtils.h"

namespace Trait {

// The tuning fields of a trait class, from its `Fields` table if it has one.
template <std::derived_from<ITrait> T>
std::vector<Field> FieldsOf() {
    std::vector<Field> fields;
    if constexpr (HasFields<T>) {
        ForEachField<T>([&]<typename Owner, typename Value>(const ::Field<Owner, Value>& field) {
            const auto assign = [member = field.Member](ITrait& trait, std::string_view text) {
                bool error = false;
                const std::optional<Value> value = ParsingUtils::Parse<Value>(text, error);
                if (!error)
                    static_cast<T&>(trait).*member = value.value_or(Value{});
            };
            fields.push_back({field.Name, assign});
        });
    }
    return fields;
}

} // namespace Trait
