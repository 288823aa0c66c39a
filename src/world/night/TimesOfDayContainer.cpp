/*
 * Blends the scene light and the playlist over to the settings of a period, and puts the component
 * in the container on creation so that other code can find it there.
 */
#include "world/night/TimesOfDayContainer.h"

#include "core/di/ContainerHolder.h"
#include "engine/audio/Audio.h"
#include "engine/maths/Maths.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

constexpr float MusicFadeInSeconds = 3;

} // namespace

void TimesOfDayContainer::ChangeTo(TDPeriodType period) const {
    // The first entry of a period wins if the list holds two.
    const auto settings = std::ranges::find(TimeOfDaySettingsList, period, &TimeOfDaySettings::PeriodType);
    if (settings == TimeOfDaySettingsList.end())
        return;

    // The target settings are copied, so the tween does not depend on the list afterwards. With
    // intensity going from 1 to 0.2, half progress gives 0.6.
    Tweens::Custom(*Light, settings->ChangeToTime, [&light = *Light, to = *settings] {
        return [&light, to, color = light.Color, intensity = light.Intensity](float progress) {
            light.Color = Lerp(color, to.LightColor, progress);
            light.Intensity = Lerp(intensity, to.LightIntencity, progress);
        };
    });
    Audio::FadePlaylist(1, MusicFadeInSeconds);
    Audio::StartPlaylist(settings->MusicPlaylist);
}

void TimesOfDayContainer::OnCreate() {
    ContainerHolder::Container().RegisterInstance<TimesOfDayContainer>(this);
}
