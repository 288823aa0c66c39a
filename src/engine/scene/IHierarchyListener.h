#pragma once

enum class Keep;

// For a component that depends on where its object hangs in the tree. It is told even while inactive.
class IHierarchyListener {
public:
    // Comes before any callbacks that the move causes.
    virtual void OnParentChanged(Keep kept) = 0;
    // A child was moved in, out, or among its siblings.
    virtual void OnChildrenMoved() = 0;

protected:
    ~IHierarchyListener() = default;
};
