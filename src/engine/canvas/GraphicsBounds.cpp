/*
 * Measures a subtree in one walk over flat lists. Gather lists the objects and graphics depth
 * first, and again when the root's ContentsStamp changes. ScreenArea then goes through the nodes,
 * where Measure derives each area and placement from the parent's; a graphic without a usable
 * placement is asked for its own ScreenArea. With Keeps::WhileStill, Keep records what the result
 * rests on, and HoldsAll compares that before the next measure.
 */
#include "engine/canvas/GraphicsBounds.h"

#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Graphic.h"

#include <algorithm>
#include <cstring>

Box GraphicsBounds::ScreenArea() {
    // This has to come first, as all that follows uses the plain pointers in the lists. Before the
    // first call _gatheredAt is empty and so differs from any stamp.
    if (const uint32_t stamp = _root.ContentsStamp(); _gatheredAt != stamp) {
        _nodes.clear();
        _graphics.clear();
        Gather(_root, 0, _root.Parent() ? 1 : 0);
        _gatheredAt = stamp;
        // _still and _drew match the old lists in length, so HoldsAll must not index them with the
        // new ones.
        _kept.reset();
    }
    if (_keeps == Keeps::WhileStill && _kept && HoldsAll())
        return *_kept;
    const SceneObject* above = _root.Parent();
    // Starting from the parent leaves the root's own world matrix untouched. Only a root without a
    // parent is measured from itself.
    const std::optional<ScreenMeasure::Upright> top = ScreenMeasure::PlacementOf(above ? *above : _root);
    const uint32_t shapes = UiRect::ShapesStamp();
    Placements placements;
    Box area;
    size_t graphic = 0;
    for (Node& node : _nodes) {
        // All below an inactive one are inactive too, so a node's parent is always measured before it.
        if (!node.Object->IsActiveInHierarchy()) {
            // The graphics of a skipped node are stepped over: if they are 2 to 4, GraphicsEnd is
            // 5 and the next node starts there.
            graphic = node.GraphicsEnd;
            continue;
        }
        // A node without graphics is measured too, as those below it build on its area and
        // placement.
        const ScreenMeasure::Upright* placement = Measure(node, top, placements, shapes);
        for (; graphic < node.GraphicsEnd; ++graphic) {
            if (!_graphics[graphic]->IsActiveAndEnabled())
                continue;
            const std::optional<Box> placed =
                placement && node.Rect ? ScreenMeasure::Placed(*placement, node.Area) : std::nullopt;
            const Box drawn = placed ? *placed : _graphics[graphic]->Rect().ScreenArea();
            // An empty box is left out, or the default one at (0, 0) would stretch the result to
            // the screen's corner.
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
    for (size_t node = 0; node < _nodes.size(); ++node) {
        const SceneObject& object = *_nodes[node].Object;
        const bool active = object.IsActiveInHierarchy();
        // The stamp counts only for an active object, as Keep does not record it for an inactive
        // one.
        if (active != _still[node].WasActive ||
            (active && object.TransformStamp() != _still[node].TransformStamp))
            return false;
    }
    for (size_t graphic = 0; graphic < _graphics.size(); ++graphic) {
        if (_graphics[graphic]->IsActiveAndEnabled() != _drew[graphic])
            return false;
    }
    return true;
}

void GraphicsBounds::Keep(const Box& area) {
    _still.resize(_nodes.size());
    for (size_t node = 0; node < _nodes.size(); ++node) {
        const SceneObject& object = *_nodes[node].Object;
        _still[node].WasActive = object.IsActiveInHierarchy();
        if (_still[node].WasActive)
            _still[node].TransformStamp = object.TransformStamp();
    }
    _drew.resize(_graphics.size());
    for (size_t graphic = 0; graphic < _graphics.size(); ++graphic)
        _drew[graphic] = _graphics[graphic]->IsActiveAndEnabled();
    _keptShapes = UiRect::ShapesStamp();
    _kept = area;
}

void GraphicsBounds::Gather(const SceneObject& object, uint32_t parent, size_t depth) {
    const auto place = static_cast<uint32_t>(_nodes.size());
    // The parent is named by its place, since growing the vector can move the nodes. Depth stops
    // at 17, the last slot of Placements: an object 20 levels down shares that slot, which never
    // gets a placement.
    _nodes.push_back({.Object = &object,
                      .Rect = object.GetComponent<UiRect>(),
                      .Parent = parent,
                      .Depth = static_cast<uint16_t>(std::min(depth, ScreenMeasure::Deepest + 1))});
    // An object's graphics are added before its children's, so each node's run starts where that
    // of the node before it ends.
    for (const Component* component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component))
            _graphics.push_back(graphic);
    }
    _nodes[place].GraphicsEnd = static_cast<uint32_t>(_graphics.size());
    for (const SceneObject* child : object.Children())
        Gather(*child, place, depth + 1);
}

// Inline, as it is asked of every object in every frame, as is the next.
inline const ScreenMeasure::Upright* GraphicsBounds::Measure(Node& node,
                                                             const std::optional<ScreenMeasure::Upright>& top,
                                                             Placements& placements, uint32_t shapes) {
    const bool isRoot = &node == &_nodes.front();
    const Node& parent = _nodes[node.Parent];
    // The list order has brought the parent's area up to date already, so its Version can be
    // trusted here.
    if (node.Rect && !HoldsArea(node, isRoot ? nullptr : &parent, shapes))
        RefreshArea(node, isRoot ? nullptr : &parent, shapes);
    const ScreenMeasure::Upright* above = isRoot ? (top ? &*top : nullptr) : placements.Of(node.Depth - 1);
    std::optional<ScreenMeasure::Upright> placement;
    if (above && node.Depth <= ScreenMeasure::Deepest) {
        // `top` is already the root's own placement here; applying its local pose would count it
        // twice.
        if (isRoot && !_root.Parent())
            placement = *above; // measured from itself
        else
            placement = ScreenMeasure::PlacementBelow(*above, *node.Object);
    }
    // An empty placement is set too, as it clears the bit; otherwise children would take the
    // placement of an earlier node at this depth for their parent's.
    return placements.Set(node.Depth, placement);
}

inline bool GraphicsBounds::HoldsArea(Node& node, const Node* parent, uint32_t shapes) {
    if (!node.HasArea)
        return false;
    // If no rectangle's shape has changed, this one's need not be asked for. If another's has, the
    // new common stamp is noted, so the question is asked once per change.
    if (node.ShapesStamp != shapes) {
        if (node.ShapeStamp != node.Rect->ShapeStamp())
            return false;
        node.ShapesStamp = shapes;
    }
    // If the parent's Version goes from 3 to 4, a child worked out at 3 no longer holds, unless it
    // does not follow its parent's area.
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
