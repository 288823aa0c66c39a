/*
 * Enters the UI's components in the registry, each under a string equal to its class name. The
 * groups follow the folders under ui, from screens and texts through timers and images to bars and
 * widgets. The string is given apart from the type, so renaming a class in C++ leaves the
 * registered name as it was.
 */
#include "ui/UiComponents.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/bars/BarWidget.h"
#include "ui/bars/Counters.h"
#include "ui/bars/GUIBar.h"
#include "ui/bars/GUICollectingAnimator.h"
#include "ui/drag/DragController.h"
#include "ui/gui/Anchor2d.h"
#include "ui/gui/CanvasGroupFader.h"
#include "ui/gui/Gui.h"
#include "ui/gui/NotificationGui.h"
#include "ui/gui/PopUpBackgroundAnim.h"
#include "ui/images/RawImageLoader.h"
#include "ui/images/SpritesDatabase.h"
#include "ui/images/TexturePreloader.h"
#include "ui/localization/LocalizedLabels.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"
#include "ui/messagebox/GenericMessageBoxView.h"
#include "ui/timers/TimerController.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/CostWidget.h"
#include "ui/widgets/DefaultDialog.h"
#include "ui/widgets/SliderLabels.h"
#include "ui/widgets/SlotItemAligner.h"
#include "ui/widgets/TabWindowController.h"
#include "ui/widgets/TextClone.h"

// The engine headers above supply the full types that widget headers only forward-declare, such as
// Image in BarWidget.h and Label in Counters.h, though nothing here names them.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Anchor2d>("Anchor2d");
    registry.Add<CanvasGroupFader>("CanvasGroupFader");
    registry.Add<NotificationGui>("NotificationGui");
    registry.Add<PopUpBackgroundAnim>("PopUpBackgroundAnim");
    // The only entry here with a priority of its own; the others take the registry's default.
    registry.Add<Gui>("Gui", CreationPriority::Manager);

    registry.Add<LocalizerLabel>("LocalizerLabel");
    registry.Add<LocalizeText>("LocalizeText");

    registry.Add<GenericMessageBoxScreen>("GenericMessageBoxScreen");
    registry.Add<GenericMessageBoxView>("GenericMessageBoxView");

    registry.Add<DragController>("DragController");

    registry.Add<DaysTimerController>("DaysTimerController");
    registry.Add<ShortTimeTimerController>("ShortTimeTimerController");
    registry.Add<TimerController>("TimerController");
    registry.Add<TimeTimerController>("TimeTimerController");

    registry.Add<RawImageLoader>("RawImageLoader");
    registry.Add<SpritesDatabase>("SpritesDatabase");
    registry.Add<TexturePreloader>("TexturePreloader");

    // Two different bars: BarWidget lets its second fill lag on request, while GUIBar chooses the
    // fill that lags by whether the value rises or falls.
    registry.Add<BarWidget>("BarWidget");
    registry.Add<GUIBar>("GUIBar");
    registry.Add<GUICollectingAnimator>("GUICollectingAnimator");
    // Both labels come from Counters.h, and each can count up or down to a number.
    registry.Add<GUIIconedLabel>("GUIIconedLabel");
    registry.Add<GUIValueLabel>("GUIValueLabel");

    // Some headers in this folder hold more than one component, so there are more names here than
    // includes.
    registry.Add<ActivateObjectButtonTemp>("ActivateObjectButtonTemp");
    registry.Add<CostWidget>("CostWidget");
    registry.Add<DefaultDialog>("DefaultDialog");
    registry.Add<GUISliderLabel>("GUISliderLabel");
    registry.Add<PointerAnimations>("PointerAnimations");
    registry.Add<SliderValueText>("SliderValueText");
    registry.Add<SlotItemAligner>("SlotItemAligner");
    registry.Add<TabWindowController>("TabWindowController");
    registry.Add<TextClone>("TextClone");
}
