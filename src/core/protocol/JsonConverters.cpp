/*
 * Turns nested serialized records into inline JSON and back. Writing parses the stored bytes and
 * replays the resulting tree into the writer through Copy, while reading keeps the member's own
 * text as the bytes. The CommandContainer overloads send only a present CommandData this way, and
 * only in text mode; the other fields take the general path.
 */
#include "core/protocol/JsonConverters.h"

#include "core/protocol/CommandContainer.h"
#include "formats/Serializer.h"

namespace {

constexpr const char* UnexpectedToken = "Unexpected token!";

void Copy(JsonView json, JsonWriter& writer) {
    if (json.IsObject()) {
        writer.BeginObject();
        for (const auto& [name, member] : json.Members()) {
            writer.Key(name);
            Copy(member, writer);
        }
        writer.EndObject();
    } else if (json.IsArray()) {
        writer.BeginArray();
        for (const JsonView element : json.Elements())
            Copy(element, writer);
        writer.EndArray();
    } else if (json.IsString()) {
        writer.String(json.AsString());
    } else if (json.IsInteger()) {
        // Kept apart from the double branch because a double cannot hold every integer beyond
        // 2^53: 9007199254740993 would become 9007199254740992.
        writer.Integer(json.AsInteger());
    } else if (json.IsNumber()) {
        writer.Number(json.AsDouble());
    } else if (json.IsBool()) {
        writer.Bool(json.AsBool());
    } else {
        writer.Null();
    }
}

} // namespace

namespace S {

bool CommandDataConverter::CanWrite() {
    return Serializer::IsInTextMode();
}

void CommandDataConverter::WriteJson(JsonWriter& writer, const Bytes& commandData) {
    // The bytes must hold JSON text, hence the CanWrite test before the call for CommandData.
    Copy(JsonDocument(AsText(commandData), "nested record").Root(), writer);
}

Bytes CommandDataConverter::ReadJson(JsonView json) {
    // Null is refused here too, so the CommandContainer reader tests for it first.
    if (!json.IsObject())
        throw JsonError(UnexpectedToken);
    return ToBytes(json.Text());
}

void UserProfileModulesConverter::WriteJson(JsonWriter& writer, const ModuleStates& modules) {
    writer.BeginObject();
    for (const auto& [name, state] : modules) {
        writer.Key(name);
        // Each state must be present: value() throws on an empty optional, and a null would be
        // refused on reading.
        CommandDataConverter::WriteJson(writer, state.value());
    }
    writer.EndObject();
}

std::optional<ModuleStates> UserProfileModulesConverter::ReadJson(JsonView json) {
    // Absent stays distinct from empty: null gives nullopt, while {} and [] give an empty map.
    if (json.IsNull())
        return std::nullopt;
    if (json.IsArray()) {
        if (!json.Elements().empty())
            throw JsonError("Non-empty JSON array does not make a valid Dictionary!");
        return ModuleStates();
    }
    if (!json.IsObject())
        throw JsonError(UnexpectedToken);
    ModuleStates modules;
    for (const auto& [name, state] : json.Members())
        modules[std::string(name)] = CommandDataConverter::ReadJson(state);
    return modules;
}

void WriteJson(JsonWriter& writer, const CommandContainer& container) {
    writer.BeginObject();
    ForEachField<CommandContainer>([&](const auto& field) {
        writer.Key(field.Name);
        if (field.Name == "CommandData" && container.CommandData && CommandDataConverter::CanWrite())
            CommandDataConverter::WriteJson(writer, *container.CommandData);
        else
            ::WriteJson(writer, container.*field.Member);
    });
    writer.EndObject();
}

// Fields that the JSON leaves out keep the value the container already had.
void ReadJson(JsonView json, CommandContainer& container) {
    for (const auto& [name, member] : json.Members()) {
        if (name == "CommandData" && !member.IsNull() && CommandDataConverter::CanConvert<Bytes>())
            container.CommandData = CommandDataConverter::ReadJson(member);
        else if (!ReadJsonField(name, member, container))
            member.Fail("unknown field");
    }
}

} // namespace S
