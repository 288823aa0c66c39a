#pragma once

#include "formats/Formatter.h"
#include "rules/world/EntityState.h"

#include <variant>

class JsonView;
class JsonWriter;

// An entity of either kind, or none. The position of a kind in this list is its key in saved bytes.
using AnyEntityState = std::variant<std::monostate, BreakableObjectState, BuildingState>;

// Nil, or the pair of a key and a record. A key from a newer program reads as no entity.
template <>
struct Formatter<AnyEntityState> {
    static void Serialize(MessagePackWriter& writer, const AnyEntityState& entity);
    static void Deserialize(MessagePackReader& reader, AnyEntityState& entity);
};

using EntityStateFormatter = Formatter<AnyEntityState>;

// In text mode a "$type" member tells the kind. It can name nothing but these two records.
void WriteJson(JsonWriter& writer, const AnyEntityState& entity);
void ReadJson(JsonView json, AnyEntityState& entity);
