/*
 * Makes the marker canvas transparent and unhittable when this component is enabled and restores
 * both when it is disabled; with no canvas yet, it does nothing.
 */
#include "screens/markers/MarkerCover.h"

#include "engine/canvas/AlphaGroup.h"
#include "screens/markers/MarkerCanvas.h"

namespace {

void ShowMarkers(bool isShown) {
    const MarkerCanvas* canvas = MarkerCanvas::Instance();
    if (!canvas)
        return;
    AlphaGroup& group = *canvas->Object().GetComponent<AlphaGroup>();
    group.SetAlpha(isShown ? 1 : 0);
    group.BlocksHits = isShown;
}

} // namespace

void MarkerCover::OnEnable() {
    ShowMarkers(false);
}

void MarkerCover::OnDisable() {
    ShowMarkers(true);
}
