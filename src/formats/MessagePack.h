#pragma once

#include "formats/Formatter.h"

// Whole values to MessagePack and back, whichever mode the Serializer is in.
namespace MessagePack {

template <typename T>
Bytes Serialize(const T& value) {
    MessagePackWriter writer;
    Formatter<T>::Serialize(writer, value);
    return writer.TakeBytes();
}

// Throws MessagePackError. Ask for a std::optional<T> where nil is a valid answer.
template <typename T>
T Deserialize(ByteView bytes) {
    MessagePackReader reader(bytes);
    T value{};
    Formatter<T>::Deserialize(reader, value);
    return value;
}

// A deep copy of all that the type's layout carries, and of nothing else.
template <typename T>
T Clone(const T& original) {
    return Deserialize<T>(Serialize(original));
}

} // namespace MessagePack
