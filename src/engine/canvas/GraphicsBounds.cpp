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
        _kept.reset();
    }
    if (_kept && HoldsAll())
        return *_kept;
    const SceneObject* above = _root.Parent();
    const std::optional<ScreenMeasure::Upright> top = ScreenMeasure::PlacementOf(above ? *above : _root);
    const uint32_t shapes = UiRect::ShapesStamp();
    Box area;
    size_t graphic = 0;
    for (Node& node : _nodes) {
        // All below an inactive one are inactive too.
        if (!node.Object->IsActiveInHierarchy()) {
            graphic = node.GraphicsEnd;
            continue;
        }
        Measure(node, top, shapes);
        for (; graphic < node.GraphicsEnd; ++graphic) {
            if (!_graphics[graphic]->IsActiveAndEnabled())
                continue;
            const std::optional<Box> placed = node.Placement && node.Rect
                                                  ? ScreenMeasure::Placed(*node.Placement, node.Area)
                                                  : std::nullopt;
            const Box drawn = placed ? *placed : _graphics[graphic]->Rect().ScreenArea();
            if (!drawn.IsEmpty())
                area = area.IsEmpty() ? drawn : area.Union(drawn);
        }
    }
    if (_keeps == Keeps::WhileStill)
        Keep(area);
    return area;
}

bool GraphicsBounds::HoldsAll() const {
    if (UiRect::ShapesStamp() != _keptShapes)
        return false;
    for (const Node& node : _nodes) {
        const bool active = node.Object->IsActiveInHierarchy();
        if (active != node.WasActive || (active && node.Object->TransformStamp() != node.TransformStamp))
            return false;
    }
    for (size_t graphic = 0; graphic < _graphics.size(); ++graphic) {
        if (_graphics[graphic]->IsActiveAndEnabled() != _drew[graphic])
            return false;
    }
    return true;
}

void GraphicsBounds::Keep(const Box& area) {
    for (Node& node : _nodes) {
        node.WasActive = node.Object->IsActiveInHierarchy();
        if (node.WasActive)
            node.TransformStamp = node.Object->TransformStamp();
    }
    _drew.resize(_graphics.size());
    for (size_t graphic = 0; graphic < _graphics.size(); ++graphic)
        _drew[graphic] = _graphics[graphic]->IsActiveAndEnabled();
    _keptShapes = UiRect::ShapesStamp();
    _kept = area;
}

void GraphicsBounds::Gather(const SceneObject& object, size_t parent, size_t depth) {
    const size_t place = _nodes.size();
    _nodes.push_back(
        {.Object = &object, .Rect = object.GetComponent<UiRect>(), .Parent = parent, .Depth = depth});
    for (const Component* component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component))
            _graphics.push_back(graphic);
    }
    _nodes[place].GraphicsEnd = _graphics.size();
    for (const SceneObject* child : object.Children())
        Gather(*child, place, depth + 1);
}

// Inline, as it is asked of every object in every frame, as is the next.
inline void GraphicsBounds::Measure(Node& node, const std::optional<ScreenMeasure::Upright>& top,
                                    uint32_t shapes) {
    const bool isRoot = &node == &_nodes.front();
    const Node& parent = _nodes[node.Parent];
    if (node.Rect && !HoldsArea(node, isRoot ? nullptr : &parent, shapes))
        RefreshArea(node, isRoot ? nullptr : &parent, shapes);
    const std::optional<ScreenMeasure::Upright>& above = isRoot ? top : parent.Placement;
    if (!above || node.Depth > ScreenMeasure::Deepest)
        node.Placement.reset();
    else if (isRoot && !_root.Parent())
        node.Placement = above; // measured from itself
    else
        node.Placement = ScreenMeasure::PlacementBelow(*above, *node.Object);
}

inline bool GraphicsBounds::HoldsArea(Node& node, const Node* parent, uint32_t shapes) {
    if (!node.HasArea)
        return false;
    if (node.ShapesStamp != shapes) {
        if (node.ShapeStamp != node.Rect->ShapeStamp())
            return false;
        node.ShapesStamp = shapes;
    }
    return !node.FollowsParent || (parent && parent->Rect && node.ParentVersion == parent->Version);
}

// One that follows the root's parent, or a parent without a rectangle, is worked out anew each time.
void GraphicsBounds::RefreshArea(Node& node, const Node* parent, uint32_t shapes) {
    const bool inParent = parent && parent->Rect;
    const Box area = inParent ? node.Rect->AreaIn(parent->Area) : node.Rect->Area();
    // To the bit, as a zero's sign can show in what is worked out from it.
    if (!node.HasArea || std::memcmp(&area, &node.Area, sizeof(Box)) != 0)
        ++node.Version;
    node.Area = area;
    node.HasArea = true;
    node.FollowsParent = node.Rect->FollowsParentArea();
    node.ShapeStamp = node.Rect->ShapeStamp();
    node.ShapesStamp = shapes;
    node.ParentVersion = inParent ? parent->Version : 0;
}
