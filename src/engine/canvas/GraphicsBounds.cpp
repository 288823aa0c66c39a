#include "engine/canvas/GraphicsBounds.h"

#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Graphic.h"

#include <cstring>

Box GraphicsBounds::ScreenArea() {
    if (const uint32_t stamp = _root.ContentsStamp(); _gatheredAt != stamp) {
        _nodes.clear();
        _graphics.clear();
        Gather(_root, 0, _root.Parent() ? 1 : 0);
        _gatheredAt = stamp;
    }
    const SceneObject* above = _root.Parent();
    const std::optional<ScreenMeasure::Upright> top = ScreenMeasure::PlacementOf(above ? *above : _root);
    // Only those that are active count, and all below an inactive one are inactive too.
    for (Node& node : _nodes) {
        if (node.Object->IsActiveInHierarchy())
            Measure(node, top);
    }
    Box area;
    for (const auto& [place, graphic] : _graphics) {
        if (!graphic->IsActiveAndEnabled())
            continue;
        const Node& node = _nodes[place];
        const std::optional<Box> placed =
            node.Placement && node.Rect ? ScreenMeasure::Placed(*node.Placement, node.Area) : std::nullopt;
        const Box drawn = placed ? *placed : graphic->Rect().ScreenArea();
        if (!drawn.IsEmpty())
            area = area.IsEmpty() ? drawn : area.Union(drawn);
    }
    return area;
}

void GraphicsBounds::Gather(const SceneObject& object, size_t parent, size_t depth) {
    const size_t place = _nodes.size();
    _nodes.push_back(
        {.Object = &object, .Rect = object.GetComponent<UiRect>(), .Parent = parent, .Depth = depth});
    for (const Component* component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component))
            _graphics.emplace_back(place, graphic);
    }
    for (const SceneObject* child : object.Children())
        Gather(*child, place, depth + 1);
}

void GraphicsBounds::Measure(Node& node, const std::optional<ScreenMeasure::Upright>& top) {
    const bool isRoot = node.Object == &_root;
    const Node& parent = _nodes[node.Parent];
    if (node.Rect)
        RefreshArea(node, isRoot ? nullptr : &parent);
    const std::optional<ScreenMeasure::Upright>& above = isRoot ? top : parent.Placement;
    if (!above || node.Depth > ScreenMeasure::Deepest)
        node.Placement.reset();
    else if (isRoot && !_root.Parent())
        node.Placement = above; // measured from itself
    else
        node.Placement = ScreenMeasure::PlacementBelow(*above, *node.Object);
}

// The root's lies in a rectangle outside the subtree, and is worked out anew each time, as is one in a parent
// without a rectangle.
void GraphicsBounds::RefreshArea(Node& node, const Node* parent) const {
    const bool inParent = parent && parent->Rect;
    const uint32_t stamp = node.Rect->ShapeStamp();
    if (inParent && node.HasArea && node.ShapeStamp == stamp && node.ParentVersion == parent->Version)
        return;
    const Box area = inParent ? node.Rect->AreaIn(parent->Area) : node.Rect->Area();
    // To the bit, as a zero's sign can show in what is worked out from it.
    if (!node.HasArea || std::memcmp(&area, &node.Area, sizeof(Box)) != 0)
        ++node.Version;
    node.Area = area;
    node.HasArea = true;
    node.ShapeStamp = stamp;
    node.ParentVersion = inParent ? parent->Version : 0;
}
