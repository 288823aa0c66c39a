/*
 * Stores one factor per TimeType and multiplies those that were set: Game 0.5 with Pause 0 gives
 * 0, and Pause back at 1 gives 0.5 again.
 */
#include "utils/waiting/TimeSwitcher.h"

#include "base/Global.h"
#include "base/OrderedMap.h"
#include "engine/scene/Time.h"

namespace {

Global<OrderedMap<TimeType, float>> scales;

} // namespace

void TimeSwitcher::SetTimescale(TimeType id, float scale) {
    (*scales)[id] = scale;
    float product = 1;
    for (const auto& [type, factor] : *scales)
        product *= factor;
    Time::SetScale(product);
}

float TimeSwitcher::GetTimescale(TimeType id) {
    return scales->At(id);
}
