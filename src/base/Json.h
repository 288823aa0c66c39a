#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class JsonDocument;
class Tracked;
struct JsonMember;

// Text that is not JSON, or JSON that is not what its reader expects. It names the file and the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives meaning to the texts that stand for references in a document.
class IJsonLinks {
public:
    // Everything that the text may mean. A Ref<T> takes the first that is a T.
    virtual std::vector<Tracked*> Candidates(std::string_view link) const = 0;

protected:
    ~IJsonLinks() = default;
};

// One value of a JsonDocument, which must outlive it. Asking for what the value is not throws JsonError.
class JsonView {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t lowest = INT64_MIN, int64_t highest = INT64_MAX) const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;

    std::vector<JsonView> Elements() const;
    // Insists on the number of elements.
    std::vector<JsonView> Elements(size_t count) const;

    // In the order of the text.
    std::vector<JsonMember> Members() const;
    std::optional<JsonView> Find(std::string_view name) const;
    JsonView operator[](std::string_view name) const;

    // The value as compact JSON text.
    std::string Text() const;

    // The same value, with a meaning for the references in and below it.
    JsonView WithLinks(const IJsonLinks& links) const { return {*_node, *_document, &links}; }
    std::vector<Tracked*> LinkCandidates(std::string_view link) const;

    // Throws a JsonError about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;
    using Node = nlohmann::ordered_json;

    JsonView(const Node& node, const JsonDocument& document, const IJsonLinks* links)
        : _node(&node), _document(&document), _links(links) {}

    JsonView Child(const Node& node) const { return {node, *_document, _links}; }
    void Expect(bool condition, std::string_view what) const;

    const Node* _node;
    const JsonDocument* _document;
    const IJsonLinks* _links;
};

struct JsonMember {
    std::string_view Name;
    JsonView Value;
};

// Parsed JSON text, in which comments are allowed. JsonFields.h turns it into records.
class JsonDocument {
public:
    // `source` is how errors name the text, usually by its file.
    JsonDocument(std::string_view text, std::string source);
    ~JsonDocument();

    JsonView Root() const { return {*_root, *this, nullptr}; }
    const std::string& Source() const { return _source; }

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
    std::string _source;
};

// Writes JSON text value by value.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout = Layout::Compact) : _layout(layout) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Append("null"); }
    void Bool(bool value) { Append(value ? "true" : "false"); }
    void Integer(int64_t value);
    // The shortest text that reads back as the same number; null when it is not finite.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Append(std::string_view token);
    void BreakLine();

    Layout _layout;
    std::string _text;
    size_t _depth = 0;
    bool _isFirst = true;
    bool _followsKey = false;
};
