#pragma once

#include "backbone/storage/IStorage.h"

namespace SaveSystem::FileSystemStorage {

class CommandLogException : public std::runtime_error {
public:
    enum class ExceptionType { WrongCRC };

    explicit CommandLogException(ExceptionType type, const std::string& message = "")
        : std::runtime_error(message), Type(type) {}

    ExceptionType Type;
};

// One entry of the command log: the length of the payload, the payload, and its CRC-32, both numbers in four
// little-endian bytes. The payload is a compressed CommandBatch.
struct LogRecord {
    std::vector<Command> Commands;
    // In the file, with the length and the checksum.
    size_t Size = 0;

    static Bytes Encode(const Command& command);
    // The record that the bytes begin with. A wrong checksum throws CommandLogException; a record that is cut
    // short or makes no sense throws another std::runtime_error.
    static LogRecord Decode(ByteView bytes);
};

} // namespace SaveSystem::FileSystemStorage
