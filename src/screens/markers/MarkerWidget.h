#pragma once

#include "engine/canvas/GraphicsBounds.h"
#include "engine/canvas/UiComponent.h"
#include "screens/markers/MarkerProvider.h"

class Animator;

// The half of a marker that is drawn: it follows a provider's point across the screen and shows its
// record. Widgets are pooled and outlive scenes, so they keep nothing of a scene but the provider they
// follow now. An animator, if there is one, shows and hides it by the flag "Visible".
class MarkerWidget : public UiComponent {
public:
    // False already while it fades out.
    bool Visible() const { return _visible; }
    // The one it follows or followed last, unless that is gone.
    MarkerProvider* Provider() const { return _markerProvider.Get(); }

    void AssignProvider(MarkerProvider& provider);
    void Show();
    // It is deactivated, and so free for another provider, when the animation has ended.
    void Hide();

    virtual void UpdateMarker(const MarkerData& data);
    // From the centre of the parent's rectangle.
    virtual glm::vec2 TransformPosition(glm::vec3 worldPosition);

    // The canvas moves a widget, once placed and filled, onto the screen, off the HUD and off the widgets
    // placed before it. These are the exceptions: bars of a crowd may lie on each other, and stay beyond the
    // edge with what they stand over; cards keep off the hero and the units fighting at what they stand on
    // too.
    virtual bool OverlapsItsKind() const { return false; }
    virtual bool ComesIntoSight() const { return true; }
    virtual bool ClearsTheFight() const { return false; }
    // In pixels, the box round what it draws now; empty if it draws nothing.
    Box DrawnArea() { return _drawn ? _drawn->ScreenArea() : Box{}; }

protected:
    void OnCreate() override;

    const MarkerData* CachedMarkerData() const { return _cachedMarkerData.get(); }
    // Read anew each time, since the window can be resized.
    glm::vec2 ParentSize() const;
    void ReportWrongData(const MarkerData& data) const;

private:
    void OnLateFrame() override;

    void OnProviderVisibilityChanged(MarkerProvider& provider);
    Routine DisableOnAnimationFinished();

    Ref<Animator> _animator;
    RoutineHandle _hideRoutine;
    // What is read in every frame follows, next to what the kinds read, as there may be hundreds of widgets.
    // All that it may draw, measured down from its canvas: it has just been placed, and settling it may move
    // it again.
    std::optional<GraphicsBounds> _drawn;
    bool _visible = false;
    Ref<MarkerProvider> _markerProvider;
    std::shared_ptr<const MarkerData> _cachedMarkerData;
    // Those of its rectangles that a layout or a size fitter shapes after what they hold.
    std::vector<Ref<UiRect>> _laidOut;
};

// A widget that shows records of the class D.
template <std::derived_from<MarkerData> D>
class MarkerWidgetOf : public MarkerWidget {
public:
    void UpdateMarker(const MarkerData& data) final {
        MarkerWidget::UpdateMarker(data);
        if (const D* own = dynamic_cast<const D*>(&data))
            HandleData(*own);
        else
            ReportWrongData(data);
    }

protected:
    virtual void HandleData(const D& data) = 0;

    // The record that it shows now. Null before its first frame with a provider.
    const D* ShownData() const { return dynamic_cast<const D*>(CachedMarkerData()); }

    // For a button of the widget: runs that action of the shown record. A widget that is visible has a
    // living provider, so an action may point at its own.
    void Act(std::function<void()> D::*action) const {
        const D* data = ShownData();
        if (Visible() && data && data->*action)
            (data->*action)();
    }
};
