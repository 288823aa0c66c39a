/*
 * Wraps a JSON library for reading and writes JSON text by hand. A JsonDocument owns the parsed
 * tree; its views are pointers into that tree, and child views inherit the links of their parent.
 * Typed access goes through Expect, and a mismatch ends in Fail, which searches the tree for the
 * place to report. JsonWriter builds its text token by token, with Append deciding on commas and
 * line breaks from what was written before.
 */
#include "base/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Node = nlohmann::ordered_json;

// Some documents come from the network, and walking them is recursive.
constexpr int MaxDepth = 200;

// Views carry no path, since only errors need one: it is found by searching for the value.
bool FindPlace(const Node& from, const Node* wanted, std::string& place) {
    // Compares addresses, not contents, so that equal values elsewhere in the document are not
    // mistaken for the wanted one.
    if (&from == wanted)
        return true;
    if (!from.is_structured())
        return false;
    for (const auto& item : from.items()) {
        if (!FindPlace(item.value(), wanted, place))
            continue;
        // An array element that has a text called "name" shows it beside its index, as in
        // "/units/0(Orc)/speed".
        const auto name = item.value().is_object() ? item.value().find("name") : item.value().end();
        const bool isNamed = from.is_array() && name != item.value().end() && name->is_string();
        // The path is put together on the way back from the match, each level adding its part in
        // front.
        place =
            fmt::format("/{}{}{}", item.key(), isNamed ? "(" + name->get<std::string>() + ")" : "", place);
        return true;
    }
    return false;
}

std::string Dump(const Node& node) {
    // Invalid UTF-8 is replaced, where the library would by default throw.
    return node.dump(-1, ' ', false, Node::error_handler_t::replace);
}

template <typename Real>
std::string RealText(Real value) {
    if (!std::isfinite(value))
        return "null";
    // Formatted in its own type: the float 0.1 gives "0.1", but widened to double it would show
    // many more digits. A whole value such as 5 gets ".0", so that it reads back as a real number
    // and not as an integer.
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

bool JsonView::IsNull() const {
    return _node->is_null();
}

bool JsonView::IsBool() const {
    return _node->is_boolean();
}

bool JsonView::IsInteger() const {
    return _node->is_number_integer();
}

bool JsonView::IsNumber() const {
    return _node->is_number();
}

bool JsonView::IsString() const {
    return _node->is_string();
}

bool JsonView::IsArray() const {
    return _node->is_array();
}

bool JsonView::IsObject() const {
    return _node->is_object();
}

bool JsonView::AsBool() const {
    Expect(IsBool(), "true or false");
    return _node->get<bool>();
}

int64_t JsonView::AsInteger(int64_t lowest, int64_t highest) const {
    Expect(IsInteger(), "a whole number");
    // The library stores large positive numbers as unsigned, and converting one above INT64_MAX
    // would wrap it to a negative value that might pass the range check.
    const bool isHuge = _node->is_number_unsigned() && _node->get<uint64_t>() > uint64_t{INT64_MAX};
    const auto value = _node->get<int64_t>();
    if (isHuge || value < lowest || value > highest)
        Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return value;
}

double JsonView::AsDouble() const {
    Expect(IsNumber(), "a number");
    return _node->get<double>();
}

const std::string& JsonView::AsString() const {
    Expect(IsString(), "a text");
    return _node->get_ref<const std::string&>();
}

std::vector<JsonView> JsonView::Elements() const {
    Expect(IsArray(), "an array");
    std::vector<JsonView> elements;
    elements.reserve(_node->size());
    for (const Node& element : *_node)
        elements.push_back(Child(element));
    return elements;
}

std::vector<JsonView> JsonView::Elements(size_t count) const {
    if (!IsArray() || _node->size() != count)
        Fail(fmt::format("expected an array of {} values", count));
    return Elements();
}

std::vector<JsonMember> JsonView::Members() const {
    Expect(IsObject(), "an object");
    std::vector<JsonMember> members;
    members.reserve(_node->size());
    // The names are views into the document's own keys, so they last as long as the document.
    for (const auto& [name, value] : _node->get_ref<const Node::object_t&>())
        members.push_back({name, Child(value)});
    return members;
}

std::optional<JsonView> JsonView::Find(std::string_view name) const {
    Expect(IsObject(), "an object");
    const auto found = _node->find(name);
    // A member that is present but null is found; only an absent one gives nothing.
    return found == _node->end() ? std::nullopt : std::optional(Child(*found));
}

JsonView JsonView::operator[](std::string_view name) const {
    const std::optional<JsonView> member = Find(name);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

std::string JsonView::Text() const {
    return Dump(*_node);
}

std::vector<Tracked*> JsonView::LinkCandidates(std::string_view link) const {
    // A view from Root has no links; they come from WithLinks and pass down to the children.
    if (!_links)
        Fail("references have no meaning here");
    return _links->Candidates(link);
}

void JsonView::Fail(std::string_view problem) const {
    std::string place;
    // An empty place means that the problem lies with the root itself.
    FindPlace(*_document->Root()._node, _node, place);
    throw JsonError(fmt::format("{} at {}: {}", _document->Source(), place.empty() ? "/" : place, problem));
}

void JsonView::Expect(bool condition, std::string_view what) const {
    if (!condition)
        Fail(fmt::format("expected {}, found {}", what, _node->type_name()));
}

JsonDocument::JsonDocument(std::string_view text, std::string source) : _source(std::move(source)) {
    // Runs during parsing, so a text that is too deep is given up before the whole tree exists.
    // The JsonError is not a Node::exception and passes the handler below unchanged.
    const auto limitDepth = [this](int depth, Node::parse_event_t, Node&) {
        if (depth > MaxDepth)
            throw JsonError(_source + ": nested too deeply");
        return true;
    };
    try {
        // The last two arguments make errors throw and comments be skipped.
        _root = std::make_unique<Node>(Node::parse(text, limitDepth, true, true));
    } catch (const Node::exception& error) {
        throw JsonError(fmt::format("{}: {}", _source, error.what()));
    }
}

// Defined here because the header only knows the node type by a forward declaration, and deleting
// it needs the full one.
JsonDocument::~JsonDocument() = default;

void JsonWriter::Key(std::string_view name) {
    String(name);
    _text += _layout == Layout::Indented ? ": " : ":";
    // Makes the next Append put the value right after the colon, without a comma or a line break.
    _followsKey = true;
}

void JsonWriter::Integer(int64_t value) {
    Append(std::to_string(value));
}

void JsonWriter::Number(float value) {
    Append(RealText(value));
}

void JsonWriter::Number(double value) {
    Append(RealText(value));
}

void JsonWriter::String(std::string_view value) {
    Append(Dump(Node(value)));
}

void JsonWriter::Open(char bracket) {
    // The bracket is itself a value of the enclosing container, so it is appended before the depth
    // and `_isFirst` change.
    Append({&bracket, 1});
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket) {
    // Lowered before the line break, so that the bracket lines up with the line that opened it. An
    // empty container stays on one line, as "[]".
    --_depth;
    if (!_isFirst)
        BreakLine();
    _text += bracket;
    // The container just closed is now an earlier sibling of whatever follows, which needs a
    // comma.
    _isFirst = false;
}

void JsonWriter::Append(std::string_view token) {
    if (!_followsKey && _depth > 0) {
        if (!_isFirst)
            _text += ',';
        BreakLine();
    }
    _text += token;
    _isFirst = false;
    _followsKey = false;
}

void JsonWriter::BreakLine() {
    if (_layout == Layout::Indented)
        _text.append("\n").append(2 * _depth, ' ');
}
