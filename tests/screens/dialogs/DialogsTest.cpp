/*
 * Drives the game's dialogs in a running camp with simulated keys and clicks: settings, the choice
 * after the hero's death, tutorial hints, the card of a lost night and the request for a rating.
 * The fixture hands the engine a video service that the tests operate by hand, and counts the
 * pages that the game opens. A test acts through Tap, Click or a command, lets frames or seconds
 * pass so that the game can respond, and then reads the top dialog or the state of a service.
 * Definitions and screens that a test replaces have to be provided before the camp boots.
 */
#include "app/settings/SettingsContainer.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Files.h"
#include "engine/Application.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/platform/PlaceholderVideo.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "screens/ads/AdsManager.h"
#include "screens/dialogs/SettingsDialog.h"
#include "screens/dialogs/TowerDefenseLevelEndScreen.h"
#include "screens/rating/RateUsScreen.h"
#include "screens/tutorial/TutorialDialog.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "ui/localization/LocalizedLabels.h"
#include "ui/widgets/DefaultDialog.h"
#include "units/unit/GameUnit.h"
#include "world/buildings/BuildingEntity.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseService.h"

#include <thread>

namespace {

// A video service that loads at once, and ends a video when the test says so.
struct ManualVideos : RewardedVideo {
    bool IsInitialized() const override { return IsUp; }
    void SetMetaData(const std::string&, const std::string&, const std::string&) override {}
    // Tells the listener nothing, so the caller learns that the service is up through
    // IsInitialized alone, and a test can bring it up at any later moment.
    void Initialize(const std::string&, bool, Ref<RewardedVideoListener>) override { ++Attempts; }
    void Load(const std::string& placement, Ref<RewardedVideoListener> listener) override {
        listener->OnAdLoaded(placement);
    }
    // Plays nothing and keeps the listener, through which the test later reports how the video
    // ended. It stays set until the next Show.
    void Show(const std::string&, Ref<RewardedVideoListener> listener) override { Viewer = listener; }

    bool IsUp = true;
    int Attempts = 0;
    Ref<RewardedVideoListener> Viewer;
};

struct DialogsTest : GameTest {
    void Configure(EngineOptions& options) override {
        options.Platform.Videos = videos;
        options.Platform.OpenUrl = [this](const std::string&) { ++pagesOpened; };
    }

    template <typename T>
    static T* TopDialog() {
        // The cast gives null both when no dialog is open and when the top one is of another type,
        // so a false result does not tell the two apart.
        return dynamic_cast<T*>(Resolve<Gui>()->TopDialog());
    }

    void Click(std::string_view path) {
        // The frame lets a dialog that was just opened or changed take effect before the path is
        // looked up in it. There must be a dialog on top, and it must have the path.
        RunFrames();
        mouse.Click(*Resolve<Gui>()->TopDialog()->Object().FindDescendant(path));
    }

    // Nights with nothing in them, which are won at once.
    void ProvideEmptyNights() const {
        // Level 2 gets two nights because the rating test starts two of them: one that brings up
        // the question and one that must not.
        Provide("Definitions/TDWaves", R"([{"Level": 1, "SubLevel": 0, "Path": "Nowhere", "EnableDelay": 1},
            {"Level": 2, "SubLevel": 0, "Path": "Nowhere"}, {"Level": 2, "SubLevel": 1, "Path": "Nowhere"}])");
    }

    // Shared with the engine's options, so a test can change the service while the engine is using
    // it.
    std::shared_ptr<ManualVideos> videos = std::make_shared<ManualVideos>();
    int pagesOpened = 0;
};

TEST_F(DialogsTest, TheBackKeyOpensTheSettingsWhichStopTimeAndASecondOneQuits) {
    BootCamp();
    RunSeconds(1);
    Tap(Key::Escape);
    ASSERT_TRUE(TopDialog<SettingsDialog>());
    EXPECT_EQ(Time::Scale(), 0);

    const auto settings = Resolve<SettingsContainer>();
    Click("Sounds/Toggle");
    EXPECT_FALSE(settings->IsSoundsEnabled());
    // The click lands at the middle of the slider, which means half volume, and setting a volume
    // also turns the sounds on again.
    Click("Sounds/Slider");
    EXPECT_TRUE(settings->IsSoundsEnabled());
    EXPECT_NEAR(settings->SoundVolume(), 0.5f, 0.02f);
    Click("Sixty");
    EXPECT_EQ(settings->GetTargetFps(), 60);

    Tap(Key::Escape);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(DialogsTest, TheFrameRateInUseIsDrawnAsTheChosenOneAndTheOtherFaded) {
    BootCamp();
    Tap(Key::Escape);
    // Reads the look that the canvas passes on when it visits the button's graphic, rather than a
    // value set on the button. If the visit does not reach the button, the default look comes
    // back.
    const auto drawn = [](std::string_view name) {
        const SceneObject& button = *Resolve<Gui>()->TopDialog()->Object().FindDescendant(name);
        Appearance look;
        CanvasSystem::VisitGraphics(Resolve<Gui>()->PopUpCanvas(),
                                    [&](Graphic& graphic, const Appearance& seen) {
                                        if (&graphic.Object() == &button)
                                            look = seen;
                                    });
        return std::pair{look.Alpha, look.Grey};
    };
    // The second round reverses the first, so the result cannot come from whichever rate was in
    // force at the start.
    for (const auto& [press, chosen, other] :
         {std::tuple{"Sixty", "Sixty", "Thirty"}, {"Thirty", "Thirty", "Sixty"}}) {
        Click(press);
        RunFrames();
        EXPECT_EQ(drawn(chosen), std::pair(1.f, 0.f)) << chosen;
        EXPECT_LT(drawn(other).first, 1) << other;
        EXPECT_EQ(drawn(other).second, 0) << other;
    }
}

TEST_F(DialogsTest, TheBackKeySkipsThePlaceholderVideoAndDoesNothingUnderIt) {
    // Replaced before the camp boots, so that its ads manager works with the placeholder and not
    // with the fixture's service.
    PlatformSystem::Options().Videos = std::make_shared<PlaceholderVideo>();
    BootCamp();
    AdsManager& ads = *Scene::Find<AdsManager>();
    ASSERT_TRUE(RunUntil([&] { return ads.IsAdsReady(); }));
    bool isSkipped = false;
    // The callbacks stand for watched, skipped and failed, in this order. Only the middle one is
    // set, as the key has to lead there.
    ads.ShowAd({}, [&] { isSkipped = true; }, {});
    RunSeconds(1);

    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(isSkipped);
    EXPECT_FALSE(TopDialog<SettingsDialog>());
    // The first press was used up by the video. With the video gone, the same key opens the
    // settings again.
    Tap(Key::Escape);
    EXPECT_TRUE(TopDialog<SettingsDialog>());
}

TEST_F(DialogsTest, AFallenHeroKeepsHisBagOnlyForAVideoWatchedToItsEnd) {
    using Ending = std::function<void(RewardedVideoListener&)>;
    // Each case pairs the end of the video with the wood that is left after it. A null ending
    // means that the hero takes the other button and no video is shown.
    const std::pair<Ending, int> cases[] = {
        {[](auto& viewer) { viewer.OnAdShowComplete("", AdCompletionState::Completed); }, 3},
        {[](auto& viewer) { viewer.OnAdShowComplete("", AdCompletionState::Skipped); }, 0},
        {[](auto& viewer) { viewer.OnAdShowFailure("", "NoFill", ""); }, 0},
        {nullptr, 0},
    };
    BootCamp();
    for (const auto& [ending, woodLeft] : cases) {
        // Tops the bag up to three. After the watched video three are left and none is added;
        // after a case that empties the bag, three are.
        Give("Wood", 3 - CountInBag("Wood"));
        Hero().Die();
        // The dialog is due two seconds after the death: it must be absent at 1.9 seconds and
        // present at 2.1.
        RunSeconds(1.9);
        EXPECT_FALSE(TopDialog<DefaultDialog>());
        RunSeconds(0.2);
        // The key must not dismiss the choice, or the hero would be left with neither button to
        // press.
        Tap(Key::Escape);
        ASSERT_TRUE(TopDialog<DefaultDialog>());

        Click(ending ? "ButtonB" : "ButtonA");
        RunFrames(2);
        // Viewer is set once the click has led to Show, hence the two frames before it is used.
        if (ending)
            ending(*videos->Viewer);
        RunFrames(5);
        EXPECT_TRUE(Hero().IsAlive());
        EXPECT_EQ(CountInBag("Wood"), woodLeft);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(DialogsTest, AVideoServiceThatIsDownIsTriedEveryHalfMinuteOfRealTime) {
    videos->IsUp = false;
    const AdsManager& ads = Scene::CreateObject("Ads").AddComponent<AdsManager>();
    // With game time stopped, the retries can come from real time alone. Attempts at about 0, 30
    // and 60 seconds make three within the 65.
    Time::SetScale(0);
    RunSeconds(65);
    EXPECT_EQ(videos->Attempts, 3);
    EXPECT_FALSE(ads.IsAdsReady());

    videos->IsUp = true;
    RunFrames(2);
    EXPECT_TRUE(ads.IsAdsReady());
}

TEST_F(DialogsTest, EveryEndOfAVideoHasOneOutcomeAndLoadsTheNext) {
    AdsManager& ads = Scene::CreateObject("Ads").AddComponent<AdsManager>();
    std::string outcomes;
    const auto show = [&](const std::function<void()>& end) {
        RunFrames();
        ASSERT_TRUE(ads.IsAdsReady()) << outcomes;
        ads.ShowAd([&] { outcomes += "watched "; }, [&] { outcomes += "skipped "; },
                   [&] { outcomes += "failed "; });
        // A second request during a video must not replace the callbacks of the first, or the
        // outcome would be lost.
        ads.ShowAd({}, {}, {});
        // The end is reported from another thread. Joining it first makes sure that the report is
        // in before the next frame looks for it.
        std::thread(end).join();
        RunFrames();
    };

    show([&] { ads.OnAdShowFailure("", "NoFill", ""); });
    show([&] { ads.OnAdShowComplete("", AdCompletionState::Skipped); });
    EXPECT_FALSE(log.Contains("AdRewardReceived"));
    show([&] { ads.OnAdShowComplete("", AdCompletionState::Completed); });
    EXPECT_TRUE(log.Contains("AdRewardReceived"));
    EXPECT_EQ(outcomes, "failed skipped watched ");
}

TEST_F(DialogsTest, TheIntroductionStartsTheFirstNightAndEachHintComesOnce) {
    ProvideEmptyNights();
    Launch(SceneType::CampLocation);
    // The GUI may not exist in the first frames, and TopDialog dereferences it, so it is asked for
    // first.
    ASSERT_TRUE(RunUntil([] { return Resolve<Gui>() && TopDialog<TutorialDialog>(); }, 3));
    Click("Ready");
    EXPECT_TRUE(Resolve<TowerDefenseService>()->LevelInProgress());

    ASSERT_TRUE(RunUntil([] { return TopDialog<TutorialDialog>(); }));
    EXPECT_EQ(Resolve<TowerDefenseService>()->CurrentSubLevel(), 1);

    // The engine starts afresh, so a hint stays away only if the game has stored that it was
    // shown.
    StartEngine();
    Launch(SceneType::CampLocation);
    RunSeconds(3);
    EXPECT_FALSE(TopDialog<TutorialDialog>());
}

TEST_F(DialogsTest, ALostNightSaysWhatTheCampLacksMost) {
    BootCamp();
    TowerDefenseService& nights = *Resolve<TowerDefenseService>();
    // Its waves come down the north path and, for the first time, the west one.
    while (nights.CurrentLevel() < 2)
        SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    // Raises the building of that name without paying for it. A name that matches nothing builds
    // nothing, which shows up as a wrong hint afterwards.
    const auto build = [](std::string_view plot) {
        for (BuildingEntity* building : Scene::FindAll<BuildingEntity>()) {
            if (building->Object().Name() == plot)
                building->BuildForce();
        }
    };
    // Starts a night, fells the tree with one huge blow and returns the key of the hint on the
    // card. The key, unlike its text, does not depend on the language.
    const auto loseTheNight = [&] {
        nights.StartNextLevel();
        RunSeconds(1);
        Scene::Find<HolyTree>()->TakeDamage({100000, Damage::Types::Physical});
        EXPECT_TRUE(RunUntil([] { return Resolve<Gui>()->Get<TowerDefenseLevelEndScreen>(); }, 2));
        return Resolve<Gui>()
            ->Get<TowerDefenseLevelEndScreen>()
            ->Object()
            .FindDescendant("Hint")
            ->GetComponent<LocalizerLabel>()
            ->Key();
    };

    // With no tower at all the hint is the general one. A north tower leaves the west path open,
    // which is named by its side of the screen, Left. Once both are guarded, the advice is to get
    // stronger.
    EXPECT_EQ(loseTheNight(), "ui/levelEnd/FailHint");
    build("NorthArcherTower");
    EXPECT_EQ(loseTheNight(), "ui/levelEnd/FailHintUnguarded/Left");
    build("WestIceTower");
    EXPECT_EQ(loseTheNight(), "ui/levelEnd/FailHintStronger");
}

TEST_F(DialogsTest, ARatingIsAskedForAtTheSecondLevelUntilItIsGiven) {
    // The shipped screen names no store.
    std::string screen = ReadTextFile(Resources::DefaultFolder() / "Screens/RateUsScreen.json").value();
    const std::string address = R"("marketURL": ")";
    // Puts the text between the quotes of the empty value, so the key has to appear in the file
    // spelt exactly as above.
    screen.insert(screen.find(address) + address.size(), "https://store.example");
    Provide("Screens/RateUsScreen", screen);
    ProvideEmptyNights();
    BootCamp();
    TowerDefenseService& nights = *Resolve<TowerDefenseService>();
    while (nights.CurrentLevel() < 2)
        SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();

    nights.StartNextLevel();
    ASSERT_TRUE(RunUntil([] { return TopDialog<RateUsScreen>(); }, 1));
    // Two ratings are clicked in a row, yet a single page may open for both.
    Click("Four");
    Click("One");
    EXPECT_TRUE(
        RunUntil([] { return TopDialog<RateUsScreen>()->Phase() == RateUsScreen::Phases::Outro; }, 2));
    EXPECT_EQ(pagesOpened, 1);
    Click("Finish");

    // The second night of the level passes as well, which the sub-level of 2 confirms, and the
    // question must not return.
    nights.StartNextLevel();
    RunSeconds(1);
    EXPECT_EQ(nights.CurrentSubLevel(), 2);
    EXPECT_FALSE(TopDialog<RateUsScreen>());
}

} // namespace
