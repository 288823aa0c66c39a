/*
 * Builds a canvas and a pop-up background purely in code, from the values of their setup structs.
 * Each call makes a new object, and neither builder keeps hold of it, so parenting it and making
 * it persistent are left to the caller.
 */
#include "ui/gui/CanvasSetup.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "ui/gui/CanvasGroupFader.h"

Canvas& CanvasBuilder::CreateCanvas(const CanvasSetup& setup) {
    // Inactive until it is set up, because the canvas fits itself to the screen when it is enabled.
    SceneObject& object = Scene::CreateObject("VelmorLib.Canvas");
    object.SetActive(false);

    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.Mode = setup.RenderMode;
    canvas.SortOrder = setup.SortOrder;
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.ReferenceResolution = setup.ReferenceResolution;
    scaler.MatchWidthOrHeight = setup.MatchWidthOrHeight;
    scaler.MinimumSize = setup.MinimumSize;

    object.SetActive(true);
    return canvas;
}

CanvasGroupFader& PopUpBackgroundBuilder::MakePopUpBackground(const PopUpBackgroundSetup& setup) {
    SceneObject& object = Scene::CreateObject("VelmorLib.PopUpBackground");
    Image& image = object.AddComponent<Image>();
    image.SetColor(setup.Color);
    image.SetTakesHits(true);
    // The fader gets no group assigned here, so it falls back to the one on its own object, which
    // is this one.
    object.AddComponent<AlphaGroup>();
    return object.AddComponent<CanvasGroupFader>();
}
