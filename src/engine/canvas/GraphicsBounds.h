#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/ScreenMeasure.h"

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
        : _root(root), _keeps(keeps) {}

    // Of the graphics that are active and enabled now; empty if they draw nothing.
    Box ScreenArea();

private:
    // An object of the subtree, listed after its parent, and what this measure found of it last.
    struct Node {
        const SceneObject* Object;
        const UiRect* Rect; // its first, which its graphics and its children's find; may be none
        size_t Parent;      // the place of the parent's in the list; the root's own for the root
        size_t Depth;       // below the object measured from
        size_t GraphicsEnd; // of its graphics, which follow those of the nodes before it
        std::optional<ScreenMeasure::Upright> Placement; // none if it cannot be measured so
        Box Area;
        // The area is worked out again only when its rectangle's shape has changed, or its parent's area
        // where it follows that. The shape is asked for only when any rectangle's may have changed since.
        bool HasArea = false;
        bool FollowsParent = false;
        uint32_t ShapeStamp = 0;
        uint32_t ShapesStamp = 0;   // of all rectangles, when its shape was last asked for
        uint32_t ParentVersion = 0; // of the parent's area that it was worked out in
        uint32_t Version = 0;       // goes up whenever the area changes
        // When the last area was kept: whether it was active, and its transform's stamp if it was.
        bool WasActive = false;
        uint32_t TransformStamp = 0;
    };

    // Whether nothing that the last area was worked out from has changed since, where it is kept.
    bool HoldsAll() const;
    void Keep(const Box& area);
    void Gather(const SceneObject& object, size_t parent, size_t depth);
    // Works out its area and placement from its parent's, or for the root from `top`.
    void Measure(Node& node, const std::optional<ScreenMeasure::Upright>& top, uint32_t shapes);
    // Whether the area worked out last still holds; `parent` is none for the root, whose parent lies outside.
    static bool HoldsArea(Node& node, const Node* parent, uint32_t shapes);
    static void RefreshArea(Node& node, const Node* parent, uint32_t shapes);

    const SceneObject& _root;
    Keeps _keeps;
    // Gathered again whenever what the subtree holds changes. Nothing has been taken from it for as long as
    // its stamp stays, so the plain pointers hold for as long as that.
    std::vector<Node> _nodes;
    std::vector<const Graphic*> _graphics;
    std::optional<uint32_t> _gatheredAt;
    // Where it is kept: the last area, since when all rectangles' shapes, and which of the graphics drew.
    std::optional<Box> _kept;
    uint32_t _keptShapes = 0;
    std::vector<bool> _drew;
};
