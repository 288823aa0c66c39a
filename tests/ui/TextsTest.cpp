/*
 * Checks how texts are looked up per locale and how timers turn seconds into label text. The
 * locale cases write a saved choice and a device language, start localization and read back what
 * was chosen; the label cases then change the locale and look at components already in the scene.
 * The timer cases place one component per scene object from JSON, start it with a callback and
 * sample its label while simulated time runs. The last case is plain arithmetic and needs no
 * scene.
 */
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "support/game/UiTest.h"
#include "ui/localization/LocalizedLabels.h"
#include "ui/timers/TimeFormatting.h"
#include "ui/timers/TimerController.h"

using testing::ElementsAre;

namespace {

using Localisation = UiTest;

TEST_F(Localisation, TheSavedLocaleWinsOverTheFewDeviceLanguagesItFollows) {
    // Each row gives the saved locale, the device language and the expected locale. An unsupported
    // saved value such as xx_XX counts like no choice, so Russian gives ru_RU, while German has no
    // locale of its own here and falls back to en_US.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"IsNotSet", SystemLanguage::French, "fr_FR"},
        {"IsNotSet", SystemLanguage::German, "en_US"},
        {"pt_BR", SystemLanguage::French, "pt_BR"},
        {"xx_XX", SystemLanguage::Russian, "ru_RU"}};
    for (const auto& [saved, device, chosen] : cases) {
        Preferences::SetString("CurrentLocale", saved);
        PlatformSystem::Options().Language = device;
        StartLocalization();
        EXPECT_EQ(localization->CurrentLocale(), chosen);
        // The choice is written back, so the unusable xx_XX is replaced by ru_RU in the
        // preferences.
        EXPECT_EQ(Preferences::GetString("CurrentLocale", ""), chosen);
    }
}

TEST_F(Localisation, AKeyWithoutATextComesBackUntouched) {
    EXPECT_EQ(localization->Get("greeting"), "Hello");
    EXPECT_EQ(localization->Format("left", 5), "5 left");
    // A missing key is returned as it stands: its {0} is not filled in, although an argument was
    // passed.
    EXPECT_EQ(localization->Format("missing {0}", 5), "missing {0}");
    EXPECT_EQ(localization->Get(""), "");
    // This locale has no texts, so even a key that worked a moment ago now yields itself.
    localization->SetCurrentLocale("xx_XX");
    EXPECT_EQ(localization->Get("greeting"), "greeting");
}

TEST_F(Localisation, AChangeRefreshesTheLabelsThatStillExist) {
    const auto label = [&](std::string_view component) -> LocalizerLabel& {
        return Place<LocalizerLabel>(fmt::format(R"({{"label": "Draft", "components": {{{}}}}})", component));
    };
    // A label destroyed before the change must not disturb the refresh of the others.
    Destroy(label(R"("LocalizerLabel": {"key": "greeting"})").Object());
    LocalizerLabel& greeting = label(R"("LocalizerLabel": {"key": "greeting"})");
    LocalizerLabel& kept = label(R"("LocalizerLabel": {})");
    // Without a key the two components differ: LocalizerLabel leaves the draft text alone,
    // LocalizeText empties it.
    LocalizerLabel& cleared = label(R"("LocalizeText": {})");
    EXPECT_EQ(TextOf(greeting), "Hello");

    int changes = 0;
    localization->OnChangeLocale.Subscribe(&kept, [&] { ++changes; });
    localization->SetCurrentLocale("fr_FR");
    // Setting the current locale again raises no event, which is why the count stays at 1.
    localization->SetCurrentLocale("fr_FR");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TextOf(greeting), "Bonjour");
    EXPECT_EQ(TextOf(kept), "Draft");
    EXPECT_EQ(TextOf(cleared), "");
}

class Timers : public UiTest {
protected:
    // The extra fields are pasted straight after _Text, so a non-empty string must begin with a
    // comma.
    TimerController& MakeTimer(std::string_view type, std::string_view moreFields = "") {
        return Place<TimerController>(
            fmt::format(R"({{"label": "", "components": {{"{}": {{"_Text": "#"{}}}}}}})", type, moreFields));
    }

    // The texts that the label goes through in that time.
    std::vector<std::string> Watch(const TimerController& timer, double seconds) {
        std::vector<std::string> texts;
        RunUntil(
            [&] {
                if (texts.empty() || texts.back() != TextOf(timer))
                    texts.push_back(TextOf(timer));
                // Refusing to finish makes the run last for the full time given.
                return false;
            },
            seconds);
        return texts;
    }
};

TEST_F(Timers, EachClassHasItsOwnForm) {
    constexpr float Hour = 3600;
    constexpr float Day = 24 * Hour;
    // Limits belong to the smaller unit: exactly one day is still "24h 00m" and exactly one hour
    // "60:00", whereas 27 hours switches to hours and minutes. The plain timer rounds up, so 89.2
    // shows 90, but DaysTimerController drops spare seconds, so 61 shows "0h:01m".
    const std::tuple<const char*, const char*, float, const char*> cases[] = {
        {"TimerController", "", 89.2f, "90"},
        {"ShortTimeTimerController", "", 45, "0:45"},
        {"ShortTimeTimerController", "", Hour, "60:00"},
        {"ShortTimeTimerController", "", 27 * Hour, "27:00"},
        {"ShortTimeTimerController", R"(, "ShowLetters": true, "Separator": " ")", 65, "1m 05s"},
        {"TimeTimerController", "", 2 * Day + 3 * Hour, "2d 03h"},
        {"TimeTimerController", "", Day, "24h 00m"},
        {"TimeTimerController", "", 60, "60s"},
        {"TimeTimerController", R"(, "FormatOverride": "mm\\:ss")", 65, "01:05"},
        {"TimeTimerController", R"(, "_StringWrapperLocalizationKey": "left")", 1, "1s left"},
        {"DaysTimerController", "", Day + 5 * Hour, "1d"},
        {"DaysTimerController", "", Day, "24h"},
        {"DaysTimerController", "", 61, "0h:01m"},
        {"DaysTimerController", "", 1, "0h:00m"}};
    for (const auto& [type, fields, seconds, text] : cases) {
        TimerController& timer = MakeTimer(type, fields);
        timer.DisplayStaticValue(seconds);
        EXPECT_EQ(TextOf(timer), text) << type << fields;
    }
}

TEST_F(Timers, ACountdownRunsInRealTimeAndEndsOnOne) {
    TimerController& timer = MakeTimer("TimerController");
    Time::SetScale(0);
    std::string ends;
    timer.StartDescendingTimer(1, [&] { ends += "replaced"; });
    // A second start replaces the first, whose callback is then dropped. Rounding up 2.5 s shows 3
    // until 0.5 s, 2 until 1.5 s and 1 until the end, so 0 does not appear.
    timer.StartDescendingTimer(2.5f, [&] { ends += "done"; });
    EXPECT_THAT(Watch(timer, 2.4), ElementsAre("3", "2", "1"));
    EXPECT_EQ(ends, "");
    EXPECT_THAT(Watch(timer, 0.2), ElementsAre("1"));
    EXPECT_EQ(ends, "done");
}

TEST_F(Timers, TheCallbackMayStartACountUpWhichFollowsGameTime) {
    TimerController& timer = MakeTimer("ShortTimeTimerController");
    Time::SetScale(2);
    timer.StartDescendingTimer(0, [&] { timer.StartAscendingTimer(); });
    // At double speed 1.25 real seconds are 2.5 game seconds, enough to count up to 2 but not 3.
    // The leading "0:00" is the countdown's own form, before the callback takes over.
    EXPECT_THAT(Watch(timer, 1.25), ElementsAre("0:00", "0", "1", "2"));
    timer.StopTimer();
    EXPECT_THAT(Watch(timer, 2), ElementsAre("2"));
}

TEST(TickCounter, MayWrapBetweenTwoReadings) {
    using TimestampExtensions::TimeStampsAbsIncrement;
    EXPECT_EQ(TimeStampsAbsIncrement(10, 4), 6);
    EXPECT_EQ(TimeStampsAbsIncrement(INT32_MAX, INT32_MIN), 0);
    // Three steps up to INT32_MAX and four on from INT32_MIN make 7; the wrap itself adds nothing,
    // as the line before shows.
    EXPECT_EQ(TimeStampsAbsIncrement(INT32_MAX - 3, INT32_MIN + 4), 7);
}

} // namespace
