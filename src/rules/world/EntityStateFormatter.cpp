#include "rules/world/EntityStateFormatter.h"

namespace {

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
            writer.WriteArrayHeader(2);
            writer.Write(static_cast<int32_t>(entity.index()));
            Formatter<Entity>::Serialize(writer, body);
        }
    };
    std::visit(write, entity);
}

void EntityStateFormatter::Deserialize(MessagePackReader& reader, AnyEntityState& entity) {
    entity = {};
    if (reader.TryReadNil())
        return;
    if (reader.ReadArrayHeader() != 2)
        throw MessagePackError(
            "Invalid Union data was detected. Type:global::VelmorLib.SharedLogic.Modules.EntityState");

    int32_t key = 0;
    reader.Read(key);
    if (key == 1)
        ReadBody<BreakableObjectState>(reader, entity);
    else if (key == 2)
        ReadBody<BuildingState>(reader, entity);
    else
        reader.Skip();
}
