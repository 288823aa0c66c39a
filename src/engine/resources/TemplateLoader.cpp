/*
 * Turns template JSON into object trees in two passes. BuildTree starts the root, either empty or
 * as a clone of another template, and Apply works down the nodes, setting properties, adding or
 * removing components and attaching children. Component fields are only queued in _unread on the
 * way. ReadFields has to run afterwards to set them, so that a reference can name a node or
 * component that appears later in the JSON. NodeLinks resolves those references as seen from the
 * object that holds the component.
 */
#include "engine/resources/TemplateLoader.h"

#include "base/Parse.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

namespace {

// False for a key that is not one of the object's own properties.
bool ApplyProperty(SceneObject& object, std::string_view key, JsonView value) {
    if (key == "name")
        object.SetName(value.AsString());
    else if (key == "active")
        object.SetActive(value.AsBool());
    else if (key == "tag")
        object.SetTag(value.AsString());
    else if (key == "position")
        object.SetLocalPosition(FromJson<glm::vec3>(value));
    else if (key == "rotation")
        object.SetLocalRotation(FromJson<glm::quat>(value));
    else if (key == "scale")
        object.SetLocalScale(FromJson<glm::vec3>(value));
    else
        return false;
    return true;
}

// Apply handles these keys itself in a fixed order, so its first loop passes over them. A
// structure key left out of this list would be looked up as an expander instead.
bool IsStructureKey(std::string_view key) {
    return key == "template" || key == "layer" || key == "components" || key == "overrides" ||
           key == "children";
}

// Only what is on the old layer moves, so that a part with a layer of its own keeps it.
void MoveToLayer(SceneObject& object, int from, int to) {
    // The walk stops at an object on another layer, so whatever hangs below that one stays as
    // well.
    if (object.Layer() != from)
        return;
    object.SetLayer(to);
    for (SceneObject* child : object.Children())
        MoveToLayer(*child, from, to);
}

// Counts from 1, and only among components of exactly this type. Null when there are fewer.
Component* FindNth(const SceneObject& object, const ComponentType* type, int number) {
    for (Component* component : object.Components()) {
        if (component->RegisteredType() == type && --number == 0)
            return component;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<SceneObject> TemplateLoader::BuildTree(JsonView json, std::string name) {
    std::unique_ptr<SceneObject> root = StartNode(json);
    // Set before Apply, so a "name" key in the JSON replaces it.
    root->SetName(std::move(name));
    Apply(*root, json);
    return root;
}

void TemplateLoader::ReadFields() {
    for (const auto& [target, json] : std::exchange(_unread, {})) {
        // A queued component can be gone by now, for instance when a later override named it with
        // null.
        if (!target)
            continue;
        const NodeLinks links(&target->Object());
        for (const auto& [name, value] : json.WithLinks(links).Members()) {
            // Tested before the class's own fields, so a field called "enabled" could not be set
            // from a template.
            if (name == "enabled")
                target->SetEnabled(value.AsBool());
            else if (!target->RegisteredType()->ReadField(*target, name, value))
                value.Fail("unknown field");
        }
    }
}

std::unique_ptr<SceneObject> TemplateLoader::StartNode(JsonView json) {
    const std::optional<JsonView> path = json.Find("template");
    if (!path)
        return std::make_unique<SceneObject>("Object");
    // Without this check, two templates that start from each other would keep loading one another
    // without end.
    if (IsBeingBuilt(path->AsString()))
        path->Fail("this template and the one it starts from need each other");
    const SceneObject* original = Resources::LoadTemplate(path->AsString());
    if (!original)
        path->Fail("unknown template " + path->Text());
    // The loaded template is shared, so the keys that follow have to change a copy.
    return SceneGraph::Clone(*original);
}

void TemplateLoader::Apply(SceneObject& object, JsonView json) {
    for (const auto& [key, value] : json.Members()) {
        if (ApplyProperty(object, key, value) || IsStructureKey(key))
            continue;
        const NodeExpander expand = FindNodeExpander(key);
        if (!expand)
            value.Fail("unknown key");
        expand(object, value);
    }

    if (const std::optional<JsonView> components = json.Find("components")) {
        for (const auto& [key, value] : components->Members())
            ApplyComponent(object, key, value);
    }
    if (const std::optional<JsonView> overrides = json.Find("overrides")) {
        for (const auto& [path, value] : overrides->Members()) {
            // Looked up before this node's own children are attached, so an override cannot reach
            // those.
            SceneObject* node = object.FindDescendant(path);
            if (!node)
                value.Fail("there is no such node");
            Apply(*node, value);
        }
    }
    if (const std::optional<JsonView> children = json.Find("children")) {
        for (const JsonView child : children->Elements())
            Apply(SceneGraph::Instance().Attach(StartNode(child), &object), child);
    }
    // Comes last, so that the children attached above move along. If the object is on layer 0 and
    // a child chose 5, naming layer 3 here moves the object and leaves the child on 5.
    if (const std::optional<JsonView> layer = json.Find("layer"))
        MoveToLayer(object, object.Layer(), ReadLayer(*layer));
}

void TemplateLoader::ApplyComponent(SceneObject& object, std::string_view key, JsonView json) {
    // "BoxCollider 2" splits at index 11 into the type "BoxCollider" and the number 2. "Door" has
    // no space, so the whole key is the type and the number is 1.
    const size_t space = key.find(' ');
    const ComponentType* type = FindComponentType(key.substr(0, space));
    const std::optional<int> number = space == key.npos ? 1 : TryParseInt(key.substr(space + 1));
    if (!type || !number)
        json.Fail("unknown component");

    Component* component = FindNth(object, type, *number);
    // Any value but null finds or adds the component at once, so that references can lead to it,
    // while its fields wait for ReadFields.
    if (!json.IsNull())
        _unread.push_back({component ? component : &object.AddComponent(type->Create()), json});
    else if (component)
        SceneGraph::Discard(*component);
    else
        json.Fail("there is no such component to remove");
}

std::vector<Tracked*> NodeLinks::Candidates(std::string_view link) const {
    SceneObject* object = link.starts_with('#') ? FindNode(link.substr(1)) : Resources::LoadTemplate(link);
    if (!object)
        return {};
    // The object goes first because the reader of MethodCall takes the front candidate as its
    // object.
    std::vector<Tracked*> candidates{object};
    candidates.insert(candidates.end(), object->Components().begin(), object->Components().end());
    return candidates;
}

SceneObject* NodeLinks::FindNode(std::string_view path) const {
    if (path.empty())
        return _node;
    const size_t slash = path.find('/');
    // For "#Gate/Leaf" on a node below Gate, the search climbs to Gate, whose own name matches the
    // first part, and then looks for "Leaf" below it.
    for (SceneObject* scope = _node; scope; scope = scope->Parent()) {
        SceneObject* found = scope->FindDescendant(path);
        if (!found && scope->Name() == path.substr(0, slash))
            found = slash == path.npos ? scope : scope->FindDescendant(path.substr(slash + 1));
        if (found)
            return found;
    }
    return nullptr;
}
