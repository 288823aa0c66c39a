/*
 * Turns a command into a self-checking log record and back. A record is the payload's length, the
 * payload and its CRC-32, where the payload is a compressed MessagePack batch. Encode puts one
 * command in a batch, while Decode accepts several and reports the record's size, from which a
 * reader can find the next one.
 */
#include "backbone/storage/files/LogRecord.h"

#include "core/protocol/CommandBatch.h"
#include "core/sharedlogic/codecs/Crc32.h"
#include "formats/MessagePack.h"
#include "formats/MessagePackLz4.h"

#include <fmt/core.h>

namespace SaveSystem::FileSystemStorage {

namespace {

constexpr size_t NumberSize = 4;

// Writes the lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void AppendNumber(Bytes& bytes, uint32_t number) {
    for (size_t i = 0; i < NumberSize; ++i)
        bytes.push_back(static_cast<uint8_t>(number >> 8 * i));
}

uint32_t NumberAt(ByteView bytes, size_t offset) {
    uint32_t number = 0;
    // Each byte is widened before the shift, as a plain int could overflow its sign bit at 24
    // places. The caller makes sure that four bytes are there.
    for (size_t i = 0; i < NumberSize; ++i)
        number |= uint32_t{bytes[offset + i]} << 8 * i;
    return number;
}

std::vector<Command> CommandsOf(const CommandBatch& batch) {
    if (!batch.commandsList)
        throw std::runtime_error("A record has no list of commands");

    std::vector<Command> commands;
    for (const ::Command& command : *batch.commandsList) {
        commands.push_back({.SerialNumber = command.SerialNumber,
                            .SerializedCommandData = command.SerializedCommandData.value_or(Bytes()),
                            .SharedLogicCrc = batch.SharedLogicCrc,
                            .DefinitionsVersion = batch.DefinitionsVersion,
                            .Timestamp = command.Timestamp});
    }
    // A batch has one control hash, that of the state after its last command: of commands 5, 6 and
    // 7 only 7 gets it.
    if (!commands.empty())
        commands.back().Hash = batch.controlHash;
    return commands;
}

} // namespace

Bytes LogRecord::Encode(const Command& command) {
    CommandBatch batch{.controlHash = command.Hash.value_or(0),
                       .SharedLogicCrc = command.SharedLogicCrc,
                       .DefinitionsVersion = command.DefinitionsVersion};
    batch.commandsList->push_back({.Timestamp = command.Timestamp,
                                   .SerialNumber = command.SerialNumber,
                                   .SerializedCommandData = command.SerializedCommandData});
    const Bytes payload = MessagePackLz4::Compress(MessagePack::Serialize(batch));

    Bytes record;
    AppendNumber(record, static_cast<uint32_t>(payload.size()));
    record.insert(record.end(), payload.begin(), payload.end());
    AppendNumber(record, Crc32::Compute(payload));
    return record;
}

LogRecord LogRecord::Decode(ByteView bytes) {
    // The first test keeps the subtraction from wrapping round and the length within reach. With
    // 20 bytes at hand a payload may have at most 12.
    if (bytes.size() < 2 * NumberSize || NumberAt(bytes, 0) > bytes.size() - 2 * NumberSize)
        throw std::runtime_error("A record runs past the end of the file");

    const ByteView payload = bytes.subspan(NumberSize, NumberAt(bytes, 0));
    const uint32_t stored = NumberAt(bytes, NumberSize + payload.size());
    // The checksum covers the payload as stored, so damage is found before anything is expanded or
    // parsed.
    if (const uint32_t computed = Crc32::Compute(payload); computed != stored) {
        throw CommandLogException(CommandLogException::ExceptionType::WrongCRC,
                                  fmt::format("Broken command in log, wrong CRC {} {}", stored, computed));
    }
    return {.Commands = CommandsOf(MessagePack::Deserialize<CommandBatch>(MessagePackLz4::Expand(payload))),
            .Size = payload.size() + 2 * NumberSize};
}

} // namespace SaveSystem::FileSystemStorage
