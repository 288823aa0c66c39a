/*
 * Follows the provider lent to the widget: late in the frame it takes the provider's record,
 * places the widget at the projected point, brings its layouts up to date and has the canvas
 * settle it. That order matters, as settling measures what is drawn at its final size. Showing and
 * hiding go through the animator where there is one, and the object is deactivated only after the
 * fade.
 */
#include "screens/markers/MarkerWidget.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/render/Camera.h"
#include "screens/markers/MarkerCanvas.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {

constexpr AnimatorParameter VisibleFlag = "Visible";

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and then the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace

void MarkerWidget::AssignProvider(MarkerProvider& provider) {
    if (_markerProvider)
        _markerProvider->OnVisibilityChanged.Unsubscribe(this, &MarkerWidget::OnProviderVisibilityChanged);
    _markerProvider = &provider;
    // The old provider's record must not pass for the new one's; until the next late frame the
    // widget has no record.
    _cachedMarkerData.reset();
    provider.OnVisibilityChanged.Subscribe(this, &MarkerWidget::OnProviderVisibilityChanged);
    Show();
}

void MarkerWidget::Show() {
    if (std::exchange(_visible, true))
        return;
    // A fade-out still running would otherwise deactivate the widget after it has been shown
    // again.
    _hideRoutine.Stop();
    Object().SetActive(true);
    if (_animator)
        _animator->SetBool(VisibleFlag, true);
}

void MarkerWidget::Hide() {
    if (!std::exchange(_visible, false))
        return;
    if (_animator)
        _animator->SetBool(VisibleFlag, false);
    if (_animator && Object().IsActiveInHierarchy())
        _hideRoutine = StartRoutine(DisableOnAnimationFinished());
    else
        Object().SetActive(false);
}

void MarkerWidget::UpdateMarker(const MarkerData& data) {
    Object().SetLocalPosition({TransformPosition(data.WorldPosition), 0});
}

glm::vec2 MarkerWidget::TransformPosition(glm::vec3 worldPosition) {
    // Viewport coordinates run from 0 to 1, so 0.5 is the centre. On a parent 1920 wide, a
    // viewport x of 0.75 gives 480.
    return ParentSize() * (glm::vec2(Camera::Main()->WorldToViewportPoint(worldPosition)) - 0.5f);
}

void MarkerWidget::OnCreate() {
    UiComponent::OnCreate();
    _animator = Object().GetComponent<Animator>();
    _drawn.emplace(Object());
    // Inactive rectangles are taken too, since they may be switched on later and then need laying
    // out.
    for (UiRect* rect : Object().GetComponentsInChildren<UiRect>(Search::IncludeInactive)) {
        const SceneObject& object = rect->Object();
        if (object.GetComponent<Layout>() || object.GetComponent<SizeFitter>())
            _laidOut.emplace_back(rect);
    }
}

glm::vec2 MarkerWidget::ParentSize() const {
    return UiRect::Of(*Object().Parent()).Size();
}

void MarkerWidget::ReportWrongData(const MarkerData& data) const {
    Log::Error("Widget {} can not handle passed data of type: {}", ReadableName(typeid(*this)),
               ReadableName(typeid(data)));
}

void MarkerWidget::OnLateFrame() {
    // A hidden provider that still lives is read on, so the widget follows it while it fades. Once
    // it is gone, the last record stays and holds the widget at its last point.
    if (_markerProvider)
        _cachedMarkerData = _markerProvider->GetMarkerData();
    else
        Hide();

    // Between two scenes there may be no camera.
    if (!_cachedMarkerData || !Camera::Main())
        return;
    UpdateMarker(*_cachedMarkerData);
    // It is settled as it will be drawn, with what it shows now: its layouts would otherwise catch up with
    // that only at the end of the frame.
    for (const Ref<UiRect>& rect : _laidOut) {
        if (rect && rect->AwaitsLayout())
            rect->LayOutNow();
    }
    // There is one canvas; asking the parent for it would cast each of the parent's components.
    if (MarkerCanvas* canvas = MarkerCanvas::Instance(); canvas && Object().Parent() == &canvas->Object())
        canvas->Settle(*this);
}

void MarkerWidget::OnProviderVisibilityChanged(MarkerProvider& provider) {
    if (provider.Visible())
        return;
    // The widget stops listening once it begins to hide; AssignProvider subscribes it again when
    // it is next lent.
    provider.OnVisibilityChanged.Unsubscribe(this, &MarkerWidget::OnProviderVisibilityChanged);
    Hide();
}

Routine MarkerWidget::DisableOnAnimationFinished() {
    // The animator needs a frame to enter the state whose length is wanted.
    co_await NextFrame();
    co_await Seconds(_animator->CurrentState().Length);
    Object().SetActive(false);
}
