/*
 * Holds the process-wide choice of serializer and implements the binary and the JSON one. Both
 * follow the same path: the public calls hand a record type and a void pointer to the private
 * Write or Read, which passes them to the type's own functions. Switching replaces the shared
 * pointer, so a serializer that was already handed out stays alive and usable.
 */
#include "formats/Serializer.h"

#include "base/Global.h"

namespace {

struct Choice {
    std::shared_ptr<const ISerializer> Implementation = std::make_shared<BinaryMessagePackSerializer>();
};

Global<Choice> choice;

} // namespace

std::any ISerializer::Deserialize(const RecordType& type, ByteView bytes) const {
    std::any record;
    // Create must run before Read, because it puts the new record into the holder and yields the
    // address that Read fills.
    Read(type, bytes, type.Create(record));
    return record;
}

Bytes BinaryMessagePackSerializer::Write(const RecordType& type, const void* record) const {
    MessagePackWriter writer;
    type.WriteBinary(writer, record);
    return writer.TakeBytes();
}

void BinaryMessagePackSerializer::Read(const RecordType& type, ByteView bytes, void* record) const {
    MessagePackReader reader(bytes);
    type.ReadBinary(reader, record);
}

Bytes TextJsonSerializer::Write(const RecordType& type, const void* record) const {
    JsonWriter writer(JsonWriter::Layout::Indented);
    type.WriteText(writer, record);
    return ToBytes(writer.Text());
}

void TextJsonSerializer::Read(const RecordType& type, ByteView bytes, void* record) const {
    const JsonDocument document(AsText(bytes), "serialized record");
    type.ReadText(document.Root(), record);
}

std::shared_ptr<const ISerializer> Serializer::Implementation() {
    return choice->Implementation;
}

void Serializer::SetImplementation(std::shared_ptr<const ISerializer> serializer) {
    choice->Implementation = std::move(serializer);
}

void Serializer::SetBinaryMode() {
    SetImplementation(std::make_shared<BinaryMessagePackSerializer>());
}

void Serializer::SetTextMode() {
    SetImplementation(std::make_shared<TextJsonSerializer>());
}

bool Serializer::IsInTextMode() {
    // A null or custom implementation counts as not text, since the cast then gives null.
    return dynamic_cast<const TextJsonSerializer*>(choice->Implementation.get()) != nullptr;
}

std::any Serializer::Deserialize(const RecordType& type, ByteView bytes) {
    return Implementation()->Deserialize(type, bytes);
}
