/*
 * Checks the services that link the engine to its surroundings: stored preferences, opened
 * addresses, the analytics log, the system language, the frame cap and the placeholder rewarded
 * video. The preference tests restart the engine over one data folder, so the values they read
 * back have been through the file. Elsewhere a test puts its own function or listener in place of
 * the outside world and compares what that recorded. Only the frame cap is measured against real
 * time.
 */
#include "base/Files.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/PlaceholderVideo.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestMouse.h"

#include <chrono>
#include <ctime>

namespace {

using testing::ElementsAre;
using PlatformTest = EngineTest;

TEST_F(PlatformTest, PreferencesKeepTheirTypesAndOutliveTheEngine) {
    Preferences::SetFloat("Volume", 1);
    Preferences::SetInt("Gone", 1);
    RunFrames();
    EXPECT_TRUE(ReadFile(dataFolder.Path() / "preferences.json"));

    // No frame is run between these changes and the restart, so the restart itself must not lose
    // them, and the deletion must outlast the file written above.
    Preferences::SetInt("Kills", -7);
    // Letters outside ASCII, quotes and a line break all have to survive the trip through JSON.
    Preferences::SetString("Name", "Дуб \"1\"\n");
    Preferences::DeleteKey("Gone");
    const std::string id = Device::UniqueId();
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("Kills"), -7);
    EXPECT_EQ(Preferences::GetString("Name"), "Дуб \"1\"\n");
    EXPECT_EQ(Preferences::GetFloat("Volume"), 1);
    // Volume was stored as a float, so reading it as an int yields the given default, 5, and not a
    // converted 1.
    EXPECT_EQ(Preferences::GetInt("Volume", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
    // An empty file, a root of the wrong kind, a text cut off midway and a value of the wrong
    // type. The last two begin with a sound Kills of 3, yet -1 is expected: a damaged file is
    // refused whole, not read up to the damage.
    for (const std::string text :
         {"", "[1]", R"({"Kills": {"Int": 3}, "Mu)", R"({"Kills": {"Int": 3}, "B": {"Int": "x"}})"}) {
        // The file is replaced while no engine runs, so that none can write its own preferences
        // over the sample.
        StopEngine();
        dataFolder.Write("preferences.json", text);
        StartEngine();
        EXPECT_EQ(Preferences::GetInt("Kills", -1), -1);
        EXPECT_EQ(ReadTextFile(dataFolder.Path() / "preferences.json.damaged"), text);
    }
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    PlatformSystem::Options().OpenUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a b", "HTTPS://example.com/?a=1"})
        Device::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/?a=1"));
}

TEST_F(PlatformTest, AnalyticsGoToTheLogWithoutTheKey) {
    AnalyticsLog::Start({.ApiKey = "SECRET"});
    // The pairs are logged in the order given, Kills before Fps, not sorted by name.
    AnalyticsLog::LogEvent("Status", {{"Kills", "3"}, {"Fps", "30"}});
    EXPECT_TRUE(log.Contains("Status {Kills=3, Fps=30}"));
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST(SystemLanguageTest, ComesFromThePosixLocale) {
    using enum SystemLanguage;
    // What follows the dot or the @ is ignored, the country decides between kinds of Chinese, and
    // the plain C locale counts as English. The code must match as a whole: "fil" is not to be
    // taken for "fi", Finnish.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", Russian}, {"fr", French},
        {"de_DE@euro", German},   {"zh_TW.UTF-8", ChineseTraditional},
        {"C.UTF-8", English},     {"fil_PH", Unknown}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfPosixLocale(locale), language) << locale;
}

class RealTimeTest : public EngineTest {
    // Takes away the clock that the fixture would otherwise supply, so that frames last as long as
    // they really do.
    void Configure(EngineOptions& options) override { options.Clock = nullptr; }
};

TEST_F(RealTimeTest, TheFrameCapSleeps) {
    using namespace std::chrono;
    Device::SetTargetFrameRate(50);
    const auto start = steady_clock::now();
    const std::clock_t processorAtStart = std::clock();
    // Eleven frames have ten gaps between them, and at 50 frames a second each gap is 20 ms, hence
    // the 200 ms below.
    RunFrames(11);
    EXPECT_GE(steady_clock::now() - start, 200ms);
    // std::clock counts processor time, not time passed. Less than 0.1 s of it over at least 0.2 s
    // shows that the cap sleeps instead of spinning.
    EXPECT_LT(std::clock() - processorAtStart, CLOCKS_PER_SEC / 10);
}

// Writes down each callback as a short phrase, so that a test can compare both what was heard and
// in which order.
struct Viewer : RewardedVideoListener, Tracked {
    std::vector<std::string> Heard;

    void OnInitializationComplete() override { Heard.push_back("ready"); }
    void OnInitializationFailed(const std::string&, const std::string&) override {
        Heard.push_back("not ready");
    }
    void OnAdLoaded(const std::string& id) override { Heard.push_back("loaded " + id); }
    void OnAdFailedToLoad(const std::string&, const std::string&, const std::string&) override {
        Heard.push_back("not loaded");
    }
    void OnAdShowFailure(const std::string&, const std::string&, const std::string&) override {
        Heard.push_back("not shown");
    }
    void OnAdShowComplete(const std::string&, AdCompletionState state) override {
        Heard.push_back(state == AdCompletionState::Completed ? "watched" : "skipped");
    }
};

TEST_F(PlatformTest, ThePlaceholderVideoLastsFiveRealSecondsUnlessSkipped) {
    Viewer viewer;
    RewardedVideo& videos = RewardedVideo::Current();
    // Game time stands still from here on, so the five seconds can only pass if the video counts
    // real time.
    Time::SetScale(0);
    // Asked for before Initialize, so this load is the one that fails; the same call after it
    // succeeds.
    videos.Load("Reward", &viewer);
    videos.Initialize("Game", false, &viewer);
    videos.Load("Reward", &viewer);
    videos.Show("Reward", &viewer);
    // The first video is still to run, so this second request is answered with "not shown" and
    // does not disturb it.
    videos.Show("Reward", &viewer);
    // The listener is never called from inside these calls; its answers come in later frames.
    EXPECT_TRUE(viewer.Heard.empty());
    RunSeconds(4.9);
    // The exchange empties the list, so the later check starts afresh. At 4.9 s "watched" must
    // still be absent; the next 0.2 s carries the video past five.
    EXPECT_THAT(std::exchange(viewer.Heard, {}),
                ElementsAre("not loaded", "ready", "loaded Reward", "not shown"));
    RunSeconds(0.2);

    videos.Load("Reward", &viewer);
    videos.Show("Reward", &viewer);
    RunSeconds(1);
    TestMouse([this] {
        RunFrames();
    }).Click(*Scene::Find<PlaceholderVideoScreen>()->Object().FindChild("Skip"));
    RunFrames(2);
    // "watched" belongs to the first video, ended after the exchange above; the second was left
    // after about one second.
    EXPECT_THAT(viewer.Heard, ElementsAre("watched", "loaded Reward", "skipped"));
    EXPECT_FALSE(Scene::Find<PlaceholderVideoScreen>());
}

} // namespace
