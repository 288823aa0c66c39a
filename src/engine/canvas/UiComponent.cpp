/*
 * Looks up the object's rectangle on first use, and remembers it.
 */
#include "engine/canvas/UiComponent.h"

UiRect& UiComponent::Rect() const {
    if (!_rect)
        _rect = &UiRect::Of(Object());
    return *_rect;
}
