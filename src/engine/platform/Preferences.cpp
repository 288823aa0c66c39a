/*
 * Keeps typed values in a sorted map in memory and mirrors them to a JSON file in the data folder.
 * The first access of any kind loads the file. Setters and DeleteKey change only the map and raise
 * HasChanges; Save writes the whole map if that flag is up. The getters share Get and the setters
 * share Set, where the type held in the variant decides what matches.
 */
#include "engine/platform/Preferences.h"

#include "base/Files.h"
#include "base/Global.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/platform/Device.h"

#include <cmath>
#include <map>
#include <variant>

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// JSON has one kind of number, so each value names its type: {"Music": {"Int": 1}}.
Values Parse(std::string_view text, const std::filesystem::path& path) {
    const JsonDocument document(text, path.string());
    Values values;
    for (const auto& [key, entry] : document.Root().Members()) {
        // The names are tried in this order, and an entry with neither Int nor Float is read as a
        // String.
        if (const auto integer = entry.Find("Int"))
            values.emplace(key, int(integer->AsInteger(INT32_MIN, INT32_MAX)));
        else if (const auto number = entry.Find("Float"))
            values.emplace(key, number->IsNull() ? NAN : number->AsFloat());
        else
            values.emplace(key, entry["String"].AsString());
    }
    return values;
}

std::string Print(const Values& values) {
    JsonWriter writer(JsonWriter::Layout::Indented);
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.BeginObject();
        if (const int* integer = std::get_if<int>(&value)) {
            writer.Key("Int");
            writer.Integer(*integer);
        } else if (const float* number = std::get_if<float>(&value)) {
            writer.Key("Float");
            writer.Number(*number);
        } else {
            writer.Key("String");
            writer.String(std::get<std::string>(value));
        }
        writer.EndObject();
    }
    writer.EndObject();
    return writer.Text();
}

// The file is read when it is first needed, and written a last time when the engine stops.
class Store {
public:
    // Raise this only after Loaded() has been called: Save then uses the path and the values
    // without checking that they exist.
    bool HasChanges = false;

    ~Store() { Save(); }

    Values& Loaded() {
        if (!_values) {
            // The path is fixed at the first load; a later change of the data folder does not move
            // the file.
            _path = Device::DataFolder() / "preferences.json";
            _values = Load();
        }
        return *_values;
    }

    void Save() {
        // The flag is cleared before the write, so a failing disk is not tried again every frame.
        // Nothing is lost from memory, and the next change writes the whole map.
        if (!std::exchange(HasChanges, false))
            return;
        // The destructor calls this too, and an exception leaving a destructor would end the
        // process.
        try {
            ReplaceFile(_path, Print(*_values));
        } catch (const std::exception& error) {
            Log::Error("The preferences cannot be saved: {}", error.what());
        }
    }

private:
    Values Load() const {
        try {
            // When there is no text to read, an empty object stands for it and the map starts
            // empty.
            return Parse(ReadTextFile(_path).value_or("{}"), _path);
        } catch (const std::exception& error) {
            const std::string aside = _path.string() + ".damaged";
            std::error_code ignored;
            // Moving the file aside keeps the next save from replacing it. The error code form
            // does not throw, so a failed move still leads to an empty map.
            std::filesystem::rename(_path, aside, ignored);
            Log::Warning("The preferences cannot be read and are set aside as {}: {}", aside, error.what());
            return {};
        }
    }

    std::filesystem::path _path;
    std::optional<Values> _values;
};

Global<Store> store;

template <typename T>
T Get(std::string_view key, T fallback) {
    const auto entry = store->Loaded().find(key);
    // The type must match exactly: GetInt on a key that holds the string "5" gives the fallback,
    // as does a float.
    const T* value = entry == store->Loaded().end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    // A new entry starts as the integer 0. Without isNew, setting a new key to 0 would look like
    // no change and would not be saved. The comparison includes the type, so integer 1 replaced by
    // float 1 counts as a change.
    const auto [entry, isNew] = store->Loaded().try_emplace(std::string(key));
    store->HasChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because that is the type the variant holds, and Get takes
    // its type from it.
    return Get(key, std::string(fallback));
}
void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
bool Preferences::HasKey(std::string_view key) {
    return store->Loaded().contains(key);
}
void Preferences::DeleteKey(std::string_view key) {
    store->HasChanges |= store->Loaded().erase(std::string(key)) > 0;
}

void Preferences::Save() {
    store->Save();
}
