#pragma once

#include "core/sharedlogic/codecs/Crc32.h"

// A command's id, in saves and on the wire, is the CRC-32 of its name, "<Module>_<Command>".
namespace CommandCode {

constexpr int32_t CodeByName(std::string_view name) {
    return static_cast<int32_t>(Crc32::Compute(name));
}

// The id of the command whose arguments are a Record. Senders and the dispatch both take it from
// here, so they cannot disagree. The namespace in the record's TypeName is no part of the name.
template <typename Record>
inline constexpr int32_t Of = CodeByName(Record::TypeName.substr(Record::TypeName.rfind('.') + 1));

} // namespace CommandCode
