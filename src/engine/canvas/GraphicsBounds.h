#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/ScreenMeasure.h"

#include <array>
#include <optional>
#include <vector>

class Graphic;
class UiRect;

// The box of pixels round what the graphics on and below one object draw, giving to the last bit the union
// of their rectangles' ScreenArea, measured down from the object's parent. It is for an object that is moved
// and measured in every frame, as a marker is: each object's placement and each rectangle's area is worked
// out down the tree from its parent's, rather than up to the parent again for every graphic, and an area only
// when it may have changed.
class GraphicsBounds {
public:
    // What a measure is kept for.
    enum class Keeps {
        // None: it is measured anew each time, as a marker that has just been moved.
        Nothing,
        // For what seldom changes, as a part of the HUD: the last area holds for as long as nothing in the
        // subtree has moved, been shown or hidden, or changed its shape. Telling that brings each object's
        // world matrix up to date, which for a marker would be work thrown away.
        WhileStill,
    };

    explicit GraphicsBounds(const SceneObject& root, Keeps keeps = Keeps::Nothing)
        : _keeps(keeps), _root(root) {}

    // Of the graphics that are active and enabled now; empty if they draw nothing.
    Box ScreenArea();

private:
    // An object of the subtree, listed after its parent, and what this measure found of it last. A marker's
    // are read in every frame, so they are kept small: a placement lasts only for the measure that finds it.
    struct Node {
        const SceneObject* Object;
        const UiRect* Rect; // its first, which its graphics and its children's find; may be none
        Box Area;
        uint32_t Parent;      // the place of the parent's in the list; the root's own for the root
        uint32_t GraphicsEnd; // of its graphics, which follow those of the nodes before it
        // The area is worked out again only when its rectangle's shape has changed, or its parent's area
        // where it follows that. The shape is asked for only when any rectangle's may have changed since.
        uint32_t ShapeStamp = 0;
        uint32_t ShapesStamp = 0;   // of all rectangles, when its shape was last asked for
        uint32_t ParentVersion = 0; // of the parent's area that it was worked out in
        uint32_t Version = 0;       // goes up whenever the area changes
        uint16_t Depth; // below the object measured from, but never more than one past the deepest
        bool HasArea = false;
        bool FollowsParent = false;
    };
    // Of each node when the last area was kept: whether it was active, and its transform's stamp if it was.
    struct Still {
        bool WasActive = false;
        uint32_t TransformStamp = 0;
    };
    // In a measure, by depth, the placement of the last node measured there, which for a node is its
    // parent's. It is made anew for every measure, and only a depth whose bit is set has been written.
    struct Placements {
        std::array<ScreenMeasure::Upright, ScreenMeasure::Deepest + 2> At;
        uint32_t Measurable = 0; // a bit for each depth; clear where it cannot be measured so

        const ScreenMeasure::Upright* Of(size_t depth) const {
            return (Measurable >> depth & 1) != 0 ? &At[depth] : nullptr;
        }
        const ScreenMeasure::Upright* Set(size_t depth,
                                          const std::optional<ScreenMeasure::Upright>& placement) {
            Measurable = (Measurable & ~(uint32_t{1} << depth)) | uint32_t{placement.has_value()} << depth;
            if (!placement)
                return nullptr;
            At[depth] = *placement;
            return &At[depth];
        }
    };

    // Whether nothing that the last area was worked out from has changed since, where it is kept.
    bool HoldsAll() const;
    void Keep(const Box& area);
    void Gather(const SceneObject& object, uint32_t parent, size_t depth);
    // Works out its area from its parent's, and its placement from its parent's or for the root from `top`.
    // None where it cannot be measured so.
    const ScreenMeasure::Upright* Measure(Node& node, const std::optional<ScreenMeasure::Upright>& top,
                                          Placements& placements, uint32_t shapes);
    // Whether the area worked out last still holds; `parent` is none for the root, whose parent lies outside.
    static bool HoldsArea(Node& node, const Node* parent, uint32_t shapes);
    static void RefreshArea(Node& node, const Node* parent, uint32_t shapes);

    // Where it is kept: the last area, since when all rectangles' shapes, and what of the nodes and which of
    // the graphics drew.
    std::vector<Still> _still;
    std::vector<bool> _drew;
    std::optional<Box> _kept;
    uint32_t _keptShapes = 0;
    // What is read in every frame comes last, so that it lies beside what an owner that holds it last reads
    // next. What is gathered is gathered again whenever what the subtree holds changes. Nothing has been
    // taken from it for as long as its stamp stays, so the plain pointers hold for as long as that.
    Keeps _keeps;
    const SceneObject& _root;
    std::optional<uint32_t> _gatheredAt;
    std::vector<Node> _nodes;
    std::vector<const Graphic*> _graphics;
};
