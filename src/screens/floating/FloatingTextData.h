/*
 * Describes a floating text as plain data, so that a style can be stored in a config, copied and
 * completed for one showing. The code that shows a text sets its wording and start, and the widget
 * turns the rest into tweens.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/maths/Color.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Maths.h"

#include <string>
#include <tuple>

enum class FloatingWidgetMovementType { Distance, FromPointToPoint };

// Gives each value the name it goes by in data; a new value needs an entry here too.
constexpr auto EnumNames(FloatingWidgetMovementType) {
    using enum FloatingWidgetMovementType;
    return NameTable<FloatingWidgetMovementType>(
        {{Distance, "Distance"}, {FromPointToPoint, "FromPointToPoint"}});
}

// The look and the motion of one floating text. Times are seconds of game time.
struct FloatingTextData {
    std::string Text;
    Color TextColor;
    float TextSize = 0;
    // Straight up by FlyDistance, or to ToPos.
    FloatingWidgetMovementType MovementType = FloatingWidgetMovementType::Distance;
    glm::vec3 FromPos{0};
    // Read only for FromPointToPoint; for Distance the target is worked out from FromPos and
    // FlyDistance.
    glm::vec3 ToPos{0};
    float FlyDistance = 0;
    float FlyTime = 0;
    Curve FlyCurve;
    // Counted from the start of the flight, not from its end. With a FlyTime of 1, a start at 0.6
    // and a FadeTime of 0.4, the text vanishes just as it arrives.
    float StartFadeTime = 0;
    float FadeTime = 0;
    glm::vec2 Size{0};

    static constexpr auto Fields(auto field) {
        using S = FloatingTextData;
        return std::tuple{field("Text", &S::Text),
                          field("TextColor", &S::TextColor),
                          field("TextSize", &S::TextSize),
                          field("MovementType", &S::MovementType),
                          field("FromPos", &S::FromPos),
                          field("ToPos", &S::ToPos),
                          field("FlyDistance", &S::FlyDistance),
                          field("FlyTime", &S::FlyTime),
                          field("FlyCurve", &S::FlyCurve),
                          field("StartFadeTime", &S::StartFadeTime),
                          field("FadeTime", &S::FadeTime),
                          field("Size", &S::Size)};
    }
};
