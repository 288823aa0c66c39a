/*
 * Shows the time that is left of the day as text, with a sun and a ring of rays around it. The
 * text is written once on start through UpdateTimerText, and two frame hooks are there for the
 * work that goes on while the scene runs. The widgets, the ray distance and the separate day and
 * night colours are listed in Fields, while the life cycle service is listed apart, in
 * Dependencies.
 */
#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

#include <vector>

class Image;
class Label;
class TDLifeCycleService;
class UiRect;

// The day clock: the seconds left, inside a sun whose rays go out one by one.
class TDWatches : public Component {
public:
    void UpdateTimerText() const;
    // Lays the rays out clockwise from the top.
    void CircleRays() const;

    static constexpr auto Fields(auto field) {
        using S = TDWatches;
        return std::tuple{field("_rays", &S::_rays),
                          field("_rayDistance", &S::_rayDistance),
                          field("_textWidget", &S::_textWidget),
                          field("_sun", &S::_sun),
                          field("_dayColorSun", &S::_dayColorSun),
                          field("_nightColorSun", &S::_nightColorSun),
                          field("_dayColorText", &S::_dayColorText),
                          field("_nightColorText", &S::_nightColorText)};
    }
    static constexpr auto Dependencies(auto field) {
        // The key differs from the member in its capital letter, so a rename of either must keep
        // this pair together.
        return std::tuple{field("_TdLifeCycleService", &TDWatches::_tdLifeCycleService)};
    }

private:
    void OnCreate() override;
    void OnStart() override { UpdateTimerText(); }
    void OnFrame() override;
    void OnLateFrame() override;

    bool IsNight() const;

    std::vector<Ref<UiRect>> _rays;
    float _rayDistance = 100;
    Ref<Label> _textWidget;
    Ref<Image> _sun;
    Color _dayColorSun;
    Color _nightColorSun;
    Color _dayColorText;
    Color _nightColorText;
    std::shared_ptr<TDLifeCycleService> _tdLifeCycleService;
};
