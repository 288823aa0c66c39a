#pragma once

#include "base/EnumNames.h"
#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

#include <vector>

class Light;

enum class TDPeriodType { Day, Night };

constexpr auto EnumNames(TDPeriodType) {
    return NameTable<TDPeriodType>({{TDPeriodType::Day, "Day"}, {TDPeriodType::Night, "Night"}});
}

// How one period looks and sounds.
struct TimeOfDaySettings {
    TDPeriodType PeriodType = TDPeriodType::Day;
    Color LightColor;
    float LightIntencity = 1;
    // Seconds that the light takes to get there.
    float ChangeToTime = 0;
    std::string MusicPlaylist;

    static constexpr auto Fields(auto field) {
        using S = TimeOfDaySettings;
        return std::tuple{field("PeriodType", &S::PeriodType), field("LightColor", &S::LightColor),
                          field("LightIntencity", &S::LightIntencity),
                          field("ChangeToTime", &S::ChangeToTime), field("MusicPlaylist", &S::MusicPlaylist)};
    }
};

// The camp's sun, and what day and night make of it. It registers itself when it is created.
class TimesOfDayContainer : public Component {
public:
    Ref<::Light> Light;
    std::vector<TimeOfDaySettings> TimeOfDaySettingsList;

    // Blends the light and starts the music of a period, if it has settings.
    void ChangeTo(TDPeriodType period) const;

    static constexpr auto Fields(auto field) {
        using S = TimesOfDayContainer;
        return std::tuple{field("Light", &S::Light),
                          field("TimeOfDaySettingsList", &S::TimeOfDaySettingsList)};
    }

private:
    void OnCreate() override;
};
