#pragma once

#include "base/Json.h"
#include "engine/scene/SceneObject.h"

// Builds a tree of objects from the JSON of a template or a scene. Every key of a node is optional:
//
//     {
//       "name": "Gate",                 the root is named after its file
//       "template": "Entities/Door",    starts as a copy of that template; the rest overrides it
//       "active": false, "tag": "Exit",
//       "layer": "Buildings",           also of all that is below it, unless that names its own
//       "position": [0, 0, 4], "rotation": [0, 90, 0], "scale": 2,
//       "components": {
//         "Door": {"Speed": 2, "Leaf": "#Leaf", "Dust": "Effects/Dust", "enabled": false},
//         "BoxCollider 2": {},          the second of its type
//         "Lock": null                  removes what the template had
//       },
//       "overrides": {"Frame/Leaf": {}},     further keys for nodes that the template or a model made
//       "children": [{}]
//     }
//
// A reference is a template's path, or '#' and the path of a node in this tree. The first name of
// that path is looked for in the node that refers to it and below, then below its parent, and so on
// outward; "#" alone is the node itself. A field that wants a component takes the node's first.
// Whatever is unknown throws a JsonError. A scene is a node whose children become the roots.
class TemplateLoader {
public:
    // Makes the objects and components. Their fields wait until all that they may refer to exists.
    std::unique_ptr<SceneObject> BuildTree(JsonView json, std::string name);
    void ReadFields();

private:
    struct UnreadFields {
        Ref<Component> Target;
        JsonView Json;
    };

    // Whether Resources is in the middle of loading this template.
    static bool IsBeingBuilt(std::string_view path);

    static std::unique_ptr<SceneObject> StartNode(JsonView json);
    void Apply(SceneObject& object, JsonView json);
    void ApplyComponent(SceneObject& object, std::string_view key, JsonView json);

    std::vector<UnreadFields> _unread;
};

// The meaning of references as seen from one node; with no node, only templates can be named.
class NodeLinks final : public IJsonLinks {
public:
    explicit NodeLinks(SceneObject* node) : _node(node) {}

    std::vector<Tracked*> Candidates(std::string_view link) const override;

private:
    SceneObject* FindNode(std::string_view path) const;

    SceneObject* _node;
};
