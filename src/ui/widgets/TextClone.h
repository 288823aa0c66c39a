#pragma once

#include "engine/scene/Component.h"

class Label;

// Draws a label on another canvas: a copy there follows its place and its text, and the label itself is
// switched off.
class TextClone : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = TextClone;
        return std::tuple{field("_text", &S::_text), field("_textCanvas", &S::_textCanvas),
                          field("_textCanvasCustomTag", &S::_textCanvasCustomTag)};
    }

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnEnable() override { ShowClone(true); }
    void OnDisable() override { ShowClone(false); }
    void OnDestroy() override;

    void ShowClone(bool show) const;

    Ref<Label> _text;
    // The parent of the copy. Unless set, it is looked up by the tag.
    Ref<SceneObject> _textCanvas;
    std::string _textCanvasCustomTag;
    Ref<Label> _textClone;
};
