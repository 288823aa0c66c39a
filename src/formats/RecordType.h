#pragma once

#include "base/JsonFields.h"
#include "formats/Formatter.h"

#include <any>

// A record's type as a value: how serializers, and tables of types, deal with any record without
// being templates themselves. Each void pointer is to a record of that type.
struct RecordType {
    // Puts a new record into `holder` and says where it is.
    void* (*Create)(std::any& holder);
    void (*WriteBinary)(MessagePackWriter& writer, const void* record);
    void (*ReadBinary)(MessagePackReader& reader, void* record);
    void (*WriteText)(JsonWriter& writer, const void* record);
    void (*ReadText)(JsonView json, void* record);
};

template <typename T>
inline constexpr RecordType RecordTypeOf{
    [](std::any& holder) -> void* { return &holder.emplace<T>(); },
    [](MessagePackWriter& out, const void* record) {
        Formatter<T>::Serialize(out, *static_cast<const T*>(record));
    },
    [](MessagePackReader& in, void* record) { Formatter<T>::Deserialize(in, *static_cast<T*>(record)); },
    [](JsonWriter& out, const void* record) { WriteJson(out, *static_cast<const T*>(record)); },
    [](JsonView in, void* record) { ReadJson(in, *static_cast<T*>(record)); },
};
