/*
 * Shows texts with pooled widgets on a canvas. World positions are first turned into canvas
 * positions, while notifications fly between two fixed points; both then end in PlayCanvasPos. A
 * widget goes back to the pool when it reports the end of its run.
 */
#include "screens/floating/FloatingTextsSystem.h"

#include "core/di/ContainerHolder.h"
#include "engine/render/Camera.h"
#include "screens/floating/FloatingTextDataConfig.h"

Camera* FloatingTextsSystem::Camera() {
    // Looked up again whenever the reference is empty, so a new camera is found after the old one
    // is gone.
    if (!_camera)
        _camera = ::Camera::Main();
    return _camera.Get();
}

void FloatingTextsSystem::PlayWorldPos(FloatingTextData data) {
    if (!Camera())
        return;
    const glm::vec2 point = _camera->WorldToViewportPoint(data.FromPos);
    if (point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1)
        return;
    // Viewport points run from 0 to 1, so (0.5, 0.25) on a root of 1920 by 1080 becomes (960,
    // 270).
    data.FromPos = {point * _widgetsRoot->Size(), 0};
    PlayCanvasPos(data);
}

void FloatingTextsSystem::PlayCanvasPos(const FloatingTextData& data) {
    FloatingTextWidget& widget = _widgetsPool->GetObject();
    // Removing first keeps it to one subscription, however often the widget is used.
    widget.OnComplete.Unsubscribe(this, &FloatingTextsSystem::OnComplete);
    widget.OnComplete.Subscribe(this, &FloatingTextsSystem::OnComplete);
    widget.Play(data);
}

void FloatingTextsSystem::PlayNotification(std::string text) {
    FloatingTextData data = FloatingTextDataConfig::Instance().NotificationUsual;
    data.Text = std::move(text);
    data.FromPos = _notificationsFromPoint->LocalPosition();
    data.ToPos = _notificationsToPoint->LocalPosition();
    PlayCanvasPos(data);
}

void FloatingTextsSystem::OnCreate() {
    ContainerHolder::Container().RegisterInstance<FloatingTextsSystem>(this);
    _widgetsPool.emplace(*_widgetTemplate, _widgetsRoot->Object());
}

void FloatingTextsSystem::OnComplete(FloatingTextWidget& widget) {
    widget.OnComplete.Unsubscribe(this, &FloatingTextsSystem::OnComplete);
    _widgetsPool->ReturnObjectToPool(widget);
}
