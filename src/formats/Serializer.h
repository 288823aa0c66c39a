#pragma once

#include "formats/RecordType.h"

#include <memory>

// Turns records into bytes and back. Bytes that do not fit throw the decoder's error.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <typename T>
    Bytes Serialize(const T& record) const {
        return Write(RecordTypeOf<T>, &record);
    }

    template <typename T>
    T Deserialize(ByteView bytes) const {
        T record{};
        Read(RecordTypeOf<T>, bytes, &record);
        return record;
    }

    // For a type that is known only at run time.
    std::any Deserialize(const RecordType& type, ByteView bytes) const;

private:
    virtual Bytes Write(const RecordType& type, const void* record) const = 0;
    virtual void Read(const RecordType& type, ByteView bytes, void* record) const = 0;
};

// Plain MessagePack, with no header, compression or checksum.
class BinaryMessagePackSerializer final : public ISerializer {
    Bytes Write(const RecordType& type, const void* record) const override;
    void Read(const RecordType& type, ByteView bytes, void* record) const override;
};

// Indented JSON in UTF-8, for reading commands and saves while debugging.
class TextJsonSerializer final : public ISerializer {
    Bytes Write(const RecordType& type, const void* record) const override;
    void Read(const RecordType& type, ByteView bytes, void* record) const override;
};

// The process's choice of serializer for commands and saves, binary unless told otherwise.
// What was written in one mode cannot be read in the other.
namespace Serializer {

// Whoever keeps this goes on in the same mode after a switch.
std::shared_ptr<const ISerializer> Implementation();
void SetImplementation(std::shared_ptr<const ISerializer> serializer);
void SetBinaryMode();
void SetTextMode();
bool IsInTextMode();

template <typename T>
Bytes Serialize(const T& record) {
    return Implementation()->Serialize(record);
}

template <typename T>
T Deserialize(ByteView bytes) {
    return Implementation()->Deserialize<T>(bytes);
}

std::any Deserialize(const RecordType& type, ByteView bytes);

} // namespace Serializer
