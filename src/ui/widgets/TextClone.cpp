/*
 * Makes the copy once in OnStart, brings its position and text up to date on each late frame, and
 * destroys it along with this component. Until the copy exists, the other methods do nothing.
 */
#include "ui/widgets/TextClone.h"

#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"
#include "utils/scene/TagRegistry.h"

void TextClone::OnStart() {
    if (!_textCanvas)
        _textCanvas = TagRegistry::GetObjectByTag(_textCanvasCustomTag);

    _textClone = &Instantiate(*_text, _text->Object().Parent());
    SceneObject& clone = _textClone->Object();
    // When this component sits on the label's own object, the copy has one too, which would go on
    // to copy the copy.
    if (TextClone* cloner = clone.GetComponent<TextClone>())
        Destroy(*cloner);
    clone.SetParent(_textCanvas.Get(), Keep::World);
    _textClone->Rect().SetSize(_text->Rect().Size());
    // This comes after the copying, since a copy of a disabled label would be disabled too.
    _text->SetEnabled(false);
}

void TextClone::OnLateFrame() {
    if (!_textClone)
        return;
    _textClone->Object().SetPosition(_text->Object().Position());
    if (_textClone->Text() != _text->Text())
        _textClone->SetText(_text->Text());
}

void TextClone::OnDestroy() {
    if (_textClone)
        Destroy(_textClone->Object());
}

void TextClone::ShowClone(bool show) const {
    if (_textClone)
        _textClone->Object().SetActive(show);
}
