#pragma once

#include "base/Event.h"

class UiRect;

// A widget that can be dragged. Once it has raised a begin it must raise the end too.
class IDragItem {
public:
    Event<IDragItem&> OnBeginDrag;
    Event<IDragItem&> OnEndDrag;

    virtual ~IDragItem() = default;

    // The part that is copied to follow the finger.
    virtual UiRect& DraggedRect() const = 0;
};

// Marks a component whose object things can be dropped on. That very object must take the pointer's hit.
class IDragTarget {
public:
    virtual ~IDragTarget() = default;
};
