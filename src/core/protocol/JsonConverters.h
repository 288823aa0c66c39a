#pragma once

#include "base/Json.h"
#include "core/protocol/UserProfile.h"

// In text mode a nested record's bytes are JSON themselves. These converters show them in place,
// as objects rather than as Base64, and read them back as compact text.
namespace S {

namespace CommandDataConverter {

// Only while the Serializer is in text mode.
bool CanWrite();

template <typename T>
bool CanConvert() {
    return std::same_as<T, Bytes> && CanWrite();
}

void WriteJson(JsonWriter& writer, const Bytes& commandData);
Bytes ReadJson(JsonView json);

} // namespace CommandDataConverter

namespace UserProfileModulesConverter {

using CommandDataConverter::CanWrite;

template <typename T>
bool CanConvert() {
    return std::same_as<T, ModuleStates> && CanWrite();
}

void WriteJson(JsonWriter& writer, const ModuleStates& modules);
// An empty array is accepted for an empty object.
std::optional<ModuleStates> ReadJson(JsonView json);

} // namespace UserProfileModulesConverter

} // namespace S
