#pragma once

#include "screens/floating/ComponentPool.h"
#include "screens/floating/FloatingTextData.h"
#include "screens/floating/FloatingTextWidget.h"

#include <optional>

class Camera;

// The permanent screen on which texts float. It is in the container.
class FloatingTextsSystem final : public Component {
public:
    // The main camera; null while there is none.
    ::Camera* Camera();

    // `FromPos` is a point of the world. Nothing is shown for one outside the view.
    void PlayWorldPos(FloatingTextData data);
    // The positions are from the lower left corner of the screen, in canvas units.
    void PlayCanvasPos(const FloatingTextData& data);
    void PlayNotification(std::string text);

    static constexpr auto Fields(auto field) {
        using S = FloatingTextsSystem;
        return std::tuple{field("_WidgetTemplate", &S::_widgetTemplate),
                          field("_WidgetsRoot", &S::_widgetsRoot),
                          field("_NotificationsFromPoint", &S::_notificationsFromPoint),
                          field("_NotificationsToPoint", &S::_notificationsToPoint)};
    }

private:
    void OnCreate() override;
    void OnComplete(FloatingTextWidget& widget);

    Ref<FloatingTextWidget> _widgetTemplate;
    // Fills the screen, with its pivot at the lower left. The two points are its children.
    Ref<UiRect> _widgetsRoot;
    Ref<SceneObject> _notificationsFromPoint;
    Ref<SceneObject> _notificationsToPoint;
    std::optional<ComponentPool<FloatingTextWidget>> _widgetsPool;
    Ref<::Camera> _camera;
};
