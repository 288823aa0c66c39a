/*
 * Builds simple debug pages out of scene objects, which are thrown away and made anew at each
 * draw. Draw sets the page and raises the callback, whose calls to Text, Picture and TextField
 * each add a line to it. The page and the matrix are shared global state, and GUIScaler enlarges
 * elements by changing that matrix between Begin and End.
 */
#include "screens/debug/DebugGui.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "utils/scene/Extensions.h"

#include <glm/ext/matrix_transform.hpp>

namespace DebugMenu {
namespace {

constexpr float FontSize = 24;
constexpr float SmallestScale = 1.1f;

struct Drawing {
    Ref<SceneObject> Page;
    glm::mat4 Matrix{1};
};

struct Scaling {
    bool IsInitialized = false;
    bool IsOn = false;
    float Scale = 0;
    glm::mat4 RestoreMatrix{1};
};

Global<Drawing> drawing;
Global<Scaling> scaling;

float DrawingScale() {
    // The length of the matrix's Y column is its vertical scale: a uniform scale of 2 makes that
    // column (0, 2, 0), so the result is 2. Translation and rotation do not affect it.
    return glm::length(glm::vec3(drawing->Matrix[1]));
}

SceneObject& AddLine(float height) {
    SceneObject& line = drawing->Page->AddChild("Line");
    UiRect& rect = UiRect::Of(line);
    rect.SetAnchors(Anchors::At({0, 1}));
    rect.SetSizeDelta({0, height * DrawingScale()});
    return line;
}

// Relies on the keys from first to last having consecutive codes in the order of their characters.
// For the range A to Z, the key two after A gives 'a' + 2, which is 'c'.
void AppendTyped(std::string& text, Key first, Key last, char firstCharacter) {
    for (int key = static_cast<int>(first); key <= static_cast<int>(last); ++key) {
        if (Input::WentDown(static_cast<Key>(key)))
            text += static_cast<char>(firstCharacter + key - static_cast<int>(first));
    }
}

} // namespace

void DebugGui::Draw(SceneObject& page, const Event<>& contents) {
    Extensions::ClearChildren(page, true);
    // Must be set before the callback runs, since AddLine adds to this page.
    drawing->Page = &page;
    contents.Raise();
}

glm::mat4& DebugGui::Matrix() {
    return drawing->Matrix;
}

void DebugGui::Text(std::string text) {
    // The line is a quarter taller than the font: 24 gives 30 before scaling.
    Label& label = AddLine(FontSize * 1.25f).AddComponent<Label>();
    label.SetFontSize(FontSize * DrawingScale());
    label.SetAlignment(Alignment::Left);
    label.SetText(std::move(text));
}

void DebugGui::Picture(SpriteRef sprite, glm::vec2 size) {
    // On a child of the line, which a column does not stretch.
    SceneObject& picture = AddLine(size.y).AddChild("Picture");
    UiRect& rect = UiRect::Of(picture);
    rect.SetAnchors(Anchors::At({0, 0}));
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size * DrawingScale());
    picture.AddComponent<Image>().SetSprite(std::move(sprite));
}

std::string DebugGui::TextField(std::string text) {
    AppendTyped(text, Key::A, Key::Z, 'a');
    AppendTyped(text, Key::Digit0, Key::Digit9, '0');
    AppendTyped(text, Key::Space, Key::Space, ' ');
    if (Input::WentDown(Key::Left) && !text.empty())
        text.pop_back();
    // The underscore marks the end of the input on screen only; the returned text is without it.
    Text(text + '_');
    return text;
}

void GUIScaler::Initialize(float scale) {
    // The exchange marks the scaler as initialized even when the scale is then refused, so a later
    // call with a larger one has no effect.
    if (std::exchange(scaling->IsInitialized, true) || scale < SmallestScale)
        return;
    scaling->IsOn = true;
    scaling->Scale = scale;
}

void GUIScaler::Initialize() {
    // Leaves Scale at 1 rather than 0 if the density turns out too low to scale.
    if (!scaling->IsOn)
        scaling->Scale = 1;
    // A density of 320 gives 2 and turns scaling on; 168 gives 1.05, which is below the limit, so
    // it stays off.
    Initialize(Display::Density() / BASE_SCALE);
}

float GUIScaler::Scale() {
    return scaling->Scale;
}

void GUIScaler::Begin() {
    if (!scaling->IsInitialized)
        Initialize();
    if (!scaling->IsOn)
        return;
    // There is room for one saved matrix, so each Begin needs its End before the next Begin.
    scaling->RestoreMatrix = drawing->Matrix;
    drawing->Matrix = glm::scale(drawing->Matrix, glm::vec3(scaling->Scale));
}

void GUIScaler::End() {
    if (scaling->IsOn)
        drawing->Matrix = scaling->RestoreMatrix;
}

} // namespace DebugMenu
