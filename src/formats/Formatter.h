#pragma once

#include "base/Fields.h"
#include "base/OrderedMap.h"
#include "formats/MessagePackReader.h"
#include "formats/MessagePackWriter.h"

// The MessagePack form of a type. The compiler is the registry: it picks the specialisation below
// that fits, and a type that none fits does not build. Deserialize overwrites all that is saved of
// its target.
template <typename T>
struct Formatter;

template <typename T>
concept BuiltInFormat = requires(MessagePackReader& reader, T& value) {
    reader.Read(value);
};

template <BuiltInFormat T>
struct Formatter<T> {
    static void Serialize(MessagePackWriter& writer, const T& value) { writer.Write(value); }
    static void Deserialize(MessagePackReader& reader, T& value) { reader.Read(value); }
};

// A value without a name is read too, since it may come from a newer program.
template <typename T>
requires std::is_enum_v<T>
struct Formatter<T> {
    static void Serialize(MessagePackWriter& writer, T value) { writer.Write(static_cast<int32_t>(value)); }

    static void Deserialize(MessagePackReader& reader, T& value) {
        int32_t number = 0;
        reader.Read(number);
        value = static_cast<T>(number);
    }
};

// Absent is nil, which is not the same as empty. Only what is declared optional may be nil.
template <typename T>
struct Formatter<std::optional<T>> {
    static void Serialize(MessagePackWriter& writer, const std::optional<T>& value) {
        if (value)
            Formatter<T>::Serialize(writer, *value);
        else
            writer.WriteNil();
    }

    static void Deserialize(MessagePackReader& reader, std::optional<T>& value) {
        if (reader.TryReadNil())
            value.reset();
        else
            Formatter<T>::Deserialize(reader, value.emplace());
    }
};

template <typename T>
requires(!BuiltInFormat<std::vector<T>>) struct Formatter<std::vector<T>> {
    static void Serialize(MessagePackWriter& writer, const std::vector<T>& list) {
        writer.WriteArrayHeader(list.size());
        for (const T& element : list)
            Formatter<T>::Serialize(writer, element);
    }

    // The list grows with what is really there, not with what the header claims.
    static void Deserialize(MessagePackReader& reader, std::vector<T>& list) {
        list.clear();
        for (size_t left = reader.ReadArrayHeader(); left > 0; --left)
            Formatter<T>::Deserialize(reader, list.emplace_back());
    }
};

template <typename K, typename V>
struct Formatter<OrderedMap<K, V>> {
    static void Serialize(MessagePackWriter& writer, const OrderedMap<K, V>& map) {
        writer.WriteMapHeader(map.size());
        for (const auto& [key, value] : map) {
            Formatter<K>::Serialize(writer, key);
            Formatter<V>::Serialize(writer, value);
        }
    }

    static void Deserialize(MessagePackReader& reader, OrderedMap<K, V>& map) {
        map.clear();
        for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
            K key{};
            Formatter<K>::Deserialize(reader, key);
            if (map.Contains(key))
                throw MessagePackError("A map has the same key twice");
            Formatter<V>::Deserialize(reader, map[key]);
        }
    }
};

// A record is an array whose element i is the member with key i, or nil where there is none. That
// lets records grow: unknown elements are skipped, and a member that the array does not reach is
// zero or absent, whatever its default is.
template <HasFields T>
struct Formatter<T> {
    static constexpr size_t Length = [] {
        int length = 0;
        ForEachField<T>([&](const auto& field) {
            if (field.Key < length)
                throw "Every field of a saved record needs a key, and the keys must ascend";
            length = field.Key + 1;
        });
        return length;
    }();

    static void Serialize(MessagePackWriter& writer, const T& record) {
        writer.WriteArrayHeader(Length);
        size_t next = 0;
        ForEachField<T>([&]<typename Owner, typename Member>(const Field<Owner, Member>& field) {
            writer.WriteNil(field.Key - next);
            Formatter<Member>::Serialize(writer, record.*field.Member);
            next = field.Key + 1;
        });
    }

    static void Deserialize(MessagePackReader& reader, T& record) {
        if (reader.TryReadNil())
            throw MessagePackError("typecode is null, struct not supported");
        const size_t length = reader.ReadArrayHeader();
        size_t next = 0;
        ForEachField<T>([&]<typename Owner, typename Member>(const Field<Owner, Member>& field) {
            if (std::cmp_greater_equal(field.Key, length)) {
                record.*field.Member = Member();
                return;
            }
            reader.Skip(field.Key - next);
            Formatter<Member>::Deserialize(reader, record.*field.Member);
            next = field.Key + 1;
        });
        reader.Skip(length - next);
    }
};
