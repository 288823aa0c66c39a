/*
 * Turns a localized message into a server message with JSON bytes as its data, and back again.
 */
#include "core/protocol/messages/LocalizedMessage.h"

#include "base/JsonFields.h"

ServerMessage LocalizedMessageHelper::ToServerMessage(const LocalizedMessage& message) {
    return {.Data = ToBytes(ToJson(message)), .MessageType = "LocalizedMessage"};
}

LocalizedMessage LocalizedMessageHelper::FromServerMessage(const ServerMessage& message) {
    // Absent data is parsed as empty text. MessageType is not checked, so callers must choose the
    // right messages themselves.
    const JsonDocument document(message.Data ? AsText(*message.Data) : "", "server message");
    return FromJson<LocalizedMessage>(document.Root());
}
