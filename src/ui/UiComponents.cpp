#include "ui/UiComponents.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/gui/Anchor2d.h"
#include "ui/gui/CanvasGroupFader.h"
#include "ui/gui/Gui.h"
#include "ui/localization/LocalizedLabels.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"
#include "ui/messagebox/GenericMessageBoxView.h"

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Anchor2d>("Anchor2d");
    registry.Add<CanvasGroupFader>("CanvasGroupFader");
    registry.Add<Gui>("Gui", CreationPriority::Manager);

    registry.Add<LocalizerLabel>("LocalizerLabel");
    registry.Add<LocalizeText>("LocalizeText");

    registry.Add<GenericMessageBoxScreen>("GenericMessageBoxScreen");
    registry.Add<GenericMessageBoxView>("GenericMessageBoxView");
}
