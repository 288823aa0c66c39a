/*
 * Gathers references to the images, the label and the rectangle that make up one icon, and hands
 * them out to whoever fills them. It holds no logic or state of its own beyond these references.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class UiRect;

// The parts of a framed icon with a counter, for its owner to fill in.
class IconWidget final : public Component {
public:
    // These accessors dereference without a check, so each part must be bound before it is asked
    // for. They return mutable parts from a const widget, since it only refers to them.
    Image& BackImage() const { return *_backImage; }
    Image& IconImage() const { return *_iconImage; }
    Image& FrameImage() const { return *_frameImage; }
    UiRect& CounterRect() const { return *_counterRect; }
    Image& CounterImage() const { return *_counterImage; }
    Label& CounterLabel() const { return *_counterLabel; }

    static constexpr auto Fields(auto field) {
        using S = IconWidget;
        return std::tuple{field("backImage", &S::_backImage),       field("iconImage", &S::_iconImage),
                          field("frameImage", &S::_frameImage),     field("counterRect", &S::_counterRect),
                          field("counterImage", &S::_counterImage), field("counterLabel", &S::_counterLabel)};
    }

private:
    Ref<Image> _backImage;
    Ref<Image> _iconImage;
    Ref<Image> _frameImage;
    Ref<UiRect> _counterRect;
    Ref<Image> _counterImage;
    Ref<Label> _counterLabel;
};
