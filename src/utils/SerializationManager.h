#pragma once

#include "base/Files.h"
#include "base/Log.h"
#include "formats/Serializer.h"

// Keeps one record in one MessagePack file.
namespace SaveLoadSystem::SerializationManager {

template <typename T>
void Save(const std::filesystem::path& savePath, const T& saveData) {
    ReplaceFile(savePath, BinaryMessagePackSerializer().Serialize(saveData));
}

// Nothing if the file is missing, or unreadable, which is logged.
template <typename T>
std::optional<T> Load(const std::filesystem::path& loadPath) {
    try {
        if (const std::optional<Bytes> bytes = ReadFile(loadPath))
            return BinaryMessagePackSerializer().Deserialize<T>(*bytes);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error("Cant read data from file {}!", loadPath.string());
    }
    return std::nullopt;
}

} // namespace SaveLoadSystem::SerializationManager
