/*
 * Registers the canvas components by name and adds three node keys as shorthands for the commonest
 * parts of a node. Each key hands its value to Expand, which finds or adds the component on the
 * object and then reads the value into it.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/ModelView.h"
#include "engine/canvas/layout/Grid.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

// The value holds the component's fields, or is just the text of its main one.
template <typename T>
void Expand(SceneObject& object, JsonView value, std::string_view mainField) {
    // The result is dropped: the call is made for what it does to the object, and it comes before
    // T is added.
    UiRect::Of(object);
    // A component that is already there is filled in place, so a shorthand does not add a second
    // one beside it.
    T& component = object.GetOrAddComponent<T>();
    // Only a string goes to the main field: "rect": "FillTop" is read as "Anchor". An array such
    // as [0, 0, 1, 1] is not a string, so it goes to ReadJsonFields and does not reach "Anchor" by
    // this short way.
    if (value.IsString())
        ReadJsonField(mainField, value, component);
    else
        ReadJsonFields(value, component);
}

} // namespace

void RegisterCanvasComponents(ComponentRegistry& registry) {
    // Rectangles are in place before any of the game's components looks at them.
    constexpr CreationPriority early = CreationPriority::Engine;
    registry.Add<UiRect>("UiRect", early);
    registry.Add<Canvas>("Canvas", early);
    registry.Add<CanvasScaler>("CanvasScaler", early);
    registry.Add<AlphaGroup>("AlphaGroup", early);
    registry.Add<Clipper>("Clipper", early);
    registry.Add<Image>("Image", early);
    registry.Add<Label>("Label", early);
    registry.Add<ModelView>("ModelView", early);
    registry.Add<Button>("Button", early);
    registry.Add<Slider>("Slider", early);
    registry.Add<ScrollView>("ScrollView", early);
    registry.Add<Row>("Row", early);
    registry.Add<Column>("Column", early);
    registry.Add<Grid>("Grid", early);
    registry.Add<SizeFitter>("SizeFitter", early);

    // The main field is named by text, so the compiler does not notice when the field's name in
    // the component changes; the two have to be changed together.
    registry.AddNodeExpander(
        "rect", [](SceneObject& object, JsonView value) { Expand<UiRect>(object, value, "Anchor"); });
    registry.AddNodeExpander(
        "image", [](SceneObject& object, JsonView value) { Expand<Image>(object, value, "Sprite"); });
    registry.AddNodeExpander(
        "label", [](SceneObject& object, JsonView value) { Expand<Label>(object, value, "Text"); });
}
