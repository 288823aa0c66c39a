/*
 * Works out how large a rectangle should be to hold its content. Both sides are asked of the same
 * content, and the width comes first because the height may depend on it.
 */
#include "engine/canvas/layout/SizeFitter.h"

#include "engine/canvas/layout/Layout.h"

namespace {

const IContentSize* ContentOf(const UiRect& rect) {
    // An enabled layout goes first, so its children count rather than an image or label on the
    // same object.
    const Layout* layout = Layout::On(rect);
    return layout ? layout : rect.Object().GetComponent<IContentSize>();
}

} // namespace

float SizeFitter::ContentWidth(const UiRect& rect) {
    const IContentSize* content = ContentOf(rect);
    return content ? content->ContentWidth() : 0;
}

float SizeFitter::ContentHeight(const UiRect& rect, float width) {
    const IContentSize* content = ContentOf(rect);
    return content ? content->ContentHeight(width) : 0;
}

void SizeFitter::SetFit(bool width, bool height) {
    _fitsWidth = width;
    _fitsHeight = height;
    Rect().InvalidateLayout();
}

glm::vec2 SizeFitter::FittedSize(const UiRect& rect) const {
    glm::vec2 size = rect.Size();
    if (_fitsWidth)
        size.x = ContentWidth(rect);
    // The limit also holds for a width that is not fitted. Content 500 wide with a limit of 300
    // becomes 300, and its height is then asked for at 300.
    size.x = std::min(size.x, _maxWidth.value_or(size.x));
    if (_fitsHeight)
        size.y = ContentHeight(rect, size.x);
    return size;
}
