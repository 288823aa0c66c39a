/*
 * Converts an entity of either kind, or none, to and from MessagePack and JSON. Both writers visit
 * the variant and use its index, as the numeric key in bytes and as the place in a name table in
 * text. The readers go the other way, choosing a record type by key or by name and filling a fresh
 * one.
 */
#include "rules/world/EntityStateFormatter.h"

#include "base/JsonFields.h"

namespace {

constexpr std::string_view TypeMember = "$type";
// In the order of AnyEntityState.
constexpr std::array<std::string_view, 3> TypeNames{"", "BreakableObjectState", "BuildingState"};

// Members that the text leaves out keep the record's defaults, while a name that is neither the
// tag nor a field is an error.
template <class Entity>
Entity ReadTagged(JsonView json) {
    Entity entity;
    for (const auto& [name, member] : json.Members()) {
        if (name != TypeMember && !ReadJsonField(name, member, entity))
            member.Fail("unknown field");
    }
    return entity;
}

// A nil body leaves the entity as the caller set it, which here is none.
template <class Entity>
void ReadBody(MessagePackReader& reader, AnyEntityState& entity) {
    if (!reader.TryReadNil())
        Formatter<Entity>::Deserialize(reader, entity.emplace<Entity>());
}

} // namespace

void EntityStateFormatter::Serialize(MessagePackWriter& writer, const AnyEntityState& entity) {
    const auto write = [&]<class Entity>(const Entity& body) {
        if constexpr (std::same_as<Entity, std::monostate>) {
            writer.WriteNil();
        } else {
            // A building, at index 2 of the variant, becomes the array [2, body].
            writer.WriteArrayHeader(2);
            writer.Write(static_cast<int32_t>(entity.index()));
            Formatter<Entity>::Serialize(writer, body);
        }
    };
    std::visit(write, entity);
}

void EntityStateFormatter::Deserialize(MessagePackReader& reader, AnyEntityState& entity) {
    // Cleared first, so that nil, a nil body or an unknown key cannot leave the old record in
    // place.
    entity = {};
    if (reader.TryReadNil())
        return;
    if (reader.ReadArrayHeader() != 2)
        throw MessagePackError(
            "Invalid Union data was detected. Type:global::VelmorLib.SharedLogic.Modules.EntityState");

    int32_t key = 0;
    reader.Read(key);
    // These keys must match the positions in AnyEntityState, which Serialize writes. For another
    // key, such as 3, the body is skipped so that the reader stands at the value that follows.
    if (key == 1)
        ReadBody<BreakableObjectState>(reader, entity);
    else if (key == 2)
        ReadBody<BuildingState>(reader, entity);
    else
        reader.Skip();
}

void WriteJson(JsonWriter& writer, const AnyEntityState& entity) {
    const auto write = [&]<class Entity>(const Entity& body) {
        if constexpr (std::same_as<Entity, std::monostate>) {
            writer.Null();
        } else {
            writer.BeginObject();
            writer.Key(TypeMember);
            writer.String(TypeNames[entity.index()]);
            ForEachField<Entity>([&](const auto& field) {
                writer.Key(field.Name);
                WriteJson(writer, body.*field.Member);
            });
            writer.EndObject();
        }
    };
    std::visit(write, entity);
}

// Stricter than the binary reader: a kind that it does not know is an error here, not an absent
// entity.
void ReadJson(JsonView json, AnyEntityState& entity) {
    if (json.IsNull())
        entity = {};
    else if (json[TypeMember].AsString() == TypeNames[1])
        entity = ReadTagged<BreakableObjectState>(json);
    else if (json[TypeMember].AsString() == TypeNames[2])
        entity = ReadTagged<BuildingState>(json);
    else
        json[TypeMember].Fail("not a kind of entity");
}
