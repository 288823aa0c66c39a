/*
 * Boots the whole game and checks which services a start provides, what a reload of the camp
 * renews or keeps, and what outlasts a restart. Other tests give it a missing model, bad files in
 * the data folder or a folder already in use, and expect errors that name the cause. The remote
 * configuration has a fixture of its own, whose HTTP client never answers by itself: the test
 * writes the answer into the last transfer and lets frames run until the task notices.
 */
#include "app/resources/AssetsContainer.h"
#include "app/resources/DesignContainer.h"
#include "app/resources/ResourceLoaderService.h"
#include "app/scene/HeroProvider.h"
#include "app/services/QualityService.h"
#include "app/services/SignalBus.h"
#include "app/settings/SettingsContainer.h"
#include "backbone/Config.h"
#include "backbone/storage/Storage.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "screens/floating/FloatingTextsService.h"
#include "screens/rating/RateUsService.h"
#include "startup/DataFolderLock.h"
#include "startup/GameLoopService.h"
#include "startup/SceneManagerService.h"
#include "startup/tasks/TaskLoadConfig.h"
#include "support/game/GameTest.h"
#include "world/ai/AIService.h"
#include "world/breakables/BreakableObjectsService.h"
#include "world/buildings/BuildingsService.h"
#include "world/location/EnvironmentService.h"
#include "world/night/TDLifeCycleService.h"
#include "world/night/TowerDefenseService.h"
#include "world/spawning/UnitsCreationService.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// These types serve only as template arguments in this file, so declarations are enough.
class AdsManager;
class Analytics;
class CommandProcessor;
class Definitions;
class EngineEventsProvider;
class Gui;
class IGameDefinitions;
class LocalizationData;
class RequestQueue;
class SharedLogicCore;
struct DefinitionsContainer;
struct LocalizationDefContainer;
class IGui;
class ILocalization;
class InternetChecker;
class IPlayerIdProvider;
class ISharedLogic;
class MarkerService;
class RequestQueueEventProcessor;
class SharedTime;
class StorageModule;
class TeamsList;
class UpdateProvider;
struct LocalizationDef;
struct UnitDef;

namespace {

struct StartupTest : GameTest {
    // Goes through the types one by one at run time and names each that cannot be resolved, so one
    // failure does not hide the next.
    template <typename... Services>
    static void ExpectResolvable() {
        for (const TypeId type : {TypeId::Of<Services>()...})
            EXPECT_TRUE(ContainerHolder::Container().Resolve(type)) << type.FullName();
    }

    // Gives a function that counts how many of the present instances still exist.
    template <typename... Services>
    static auto Watch() {
        // Checked first, because a service that was never there would otherwise count as one that
        // is gone.
        ExpectResolvable<Services...>();
        return [... services = Ref<Services>(Resolve<Services>())] { return ((services ? 1 : 0) + ...); };
    }
};

TEST_F(StartupTest, AColdBootShowsTheStartSceneForTwoSecondsAndThenLoadsTheCamp) {
    Launch(SceneType::Initialization);
    // Just short of the two seconds. The 0.3 seconds that follow end at 2.2, so the change of
    // scene has to fall between the two.
    RunSeconds(1.9);
    EXPECT_EQ(Scene::Name(), "Initialization");
    ExpectResolvable<Container, SignalBus, IResourceLoaderService, DefinitionsContainer, IGameDefinitions,
                     Definitions, DefTable<UnitDef>, SettingsContainer, LocalizationDefContainer,
                     DefTable<LocalizationDef>, LocalizationData, ILocalization, AdsManager, TeamsList,
                     Analytics, DesignContainer, AssetsContainer, Config, UpdateProvider, CommandProcessor,
                     RequestQueueEventProcessor, RequestQueue, IPlayerIdProvider, SharedTime, InternetChecker,
                     IStorage, SharedLogicCore, ISharedLogic, StorageModule, EngineEventsProvider,
                     SceneManagerService, QualityService, MarkerService, Gui, IGui>();

    RunSeconds(0.3);
    EXPECT_TRUE(Resolve<SceneManagerService>()->IsGameScene());
    std::vector<std::string> milestones = log.Lines();
    // Keeps the lines that contain "successfully" or begin with "Services". The rest must then
    // match exactly and in order, so a scene loaded twice would fail as well.
    std::erase_if(milestones, [](const std::string& line) {
        return line.find("successfully") == line.npos && !line.starts_with("Services");
    });
    EXPECT_THAT(milestones,
                ElementsAre("Services initialization complete", "Initialization successfully unloaded",
                            "CampLocation successfully loaded"));
}

TEST_F(StartupTest, AReloadRenewsTheCampsServicesKeepsTheOthersAndLeavesNothingBehind) {
    BootCamp();
    RunSeconds(1);
    // Compared after each reload, to show that it is still the same instance and not an equal one
    // made anew.
    const Ref<SettingsContainer> settings = Resolve<SettingsContainer>();
    std::optional<size_t> objectCount;
    for (int reload = 0; reload < 3; ++reload) {
        const auto survivors =
            Watch<AIService, UnitsCreationService, GameLoopService, BreakableObjectsService, BuildingsService,
                  EnvironmentService, TowerDefenseService, TDLifeCycleService, FloatingTextsService,
                  RateUsService>();
        // A level is in progress when the reload comes, so there is something that could be left
        // behind.
        Resolve<TowerDefenseService>()->StartNextLevel();
        RunSeconds(6);

        // Two requests follow each other with no frame between them, so the log has to tell that a
        // scene is already on its way.
        Resolve<SceneManagerService>()->LoadScene(SceneType::CampLocation, true);
        ReloadCamp();
        EXPECT_TRUE(log.Contains("another scene is on its way"));
        EXPECT_EQ(survivors(), 0);
        EXPECT_FALSE(Resolve<TowerDefenseService>()->LevelInProgress());
        EXPECT_TRUE(Resolve<SettingsContainer>() == settings);

        RunSeconds(1);
        const size_t count = Scene::AllObjects(Search::IncludeInactive).size();
        // The first round stores its own count and so compares it with itself; the later rounds
        // are held to that first count. If it were 500, a count of 503 after the next reload would
        // fail.
        EXPECT_EQ(count, objectCount.emplace(objectCount.value_or(count)));
    }
}

TEST_F(StartupTest, SettingsAndTheProfileSurviveARestart) {
    BootCamp();
    Resolve<SettingsContainer>()->SetTargetFps(120);
    Resolve<SettingsContainer>()->SetMusicVolume(0.7f);
    Resolve<SettingsContainer>()->SetMusicEnabled(false);
    Give("Wood", 7);
    RunFrames();

    Restart();
    EXPECT_EQ(CountInBag("Wood"), 7);
    EXPECT_EQ(Device::TargetFrameRate(), 60);
    // The volume heard is zero while music is off, but the 0.7 is kept apart from the switch and
    // must come back when music is turned on, even after a restart.
    EXPECT_EQ(Audio::MusicVolume(), 0);
    Resolve<SettingsContainer>()->SetMusicEnabled(true);
    EXPECT_EQ(Audio::MusicVolume(), 0.7f);
}

TEST_F(StartupTest, AHeroWithoutAModelIsAnErrorThatNamesItsPath) {
    // An empty object takes the place of the model, so the boot goes on without a hero and logs
    // one error.
    Provide("Models/Units/Hero", "{}");
    BootCamp();
    RunSeconds(1);
    EXPECT_FALSE(FindHero());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Models/Units/Hero")));
}

TEST_F(StartupTest, BadSurroundingsAreRefusedInOneLine) {
    EXPECT_THAT([&] { Launch(SceneType::Initialization, R"({"Nope": 1})"); },
                ThrowsMessage<std::exception>(HasSubstr("config.json")));

    // The message must not repeat what the key file contains.
    dataFolder.Write("auth.key", "too short");
    EXPECT_THAT([&] { Launch(SceneType::Initialization, "{}"); },
                ThrowsMessage<std::exception>(testing::Not(HasSubstr("too short"))));

    // Held to the end of the test, so the next attempt on the same folder finds it taken.
    const DataFolderLock first(dataFolder.Path());
    EXPECT_THAT([&] { DataFolderLock{dataFolder.Path()}; },
                ThrowsMessage<std::exception>(HasSubstr("Another game")));
    // "auth.key" is a file, so no folder can exist below it. The path differs from the locked one,
    // hence the other message.
    EXPECT_THAT([&] { DataFolderLock{dataFolder.Path() / "auth.key" / "below"}; },
                ThrowsMessage<std::exception>(HasSubstr("Cannot write")));
}

// Leaves each transfer for the test to end.
struct ManualHttp : HttpClient {
    // Shares the transfer between the game and the test. Each request replaces Last, so it is the
    // newest one that the test can end.
    std::shared_ptr<HttpTransfer> Send(HttpRequest) override {
        return Last = std::make_shared<HttpTransfer>();
    }
    void Poll() override {}

    std::shared_ptr<HttpTransfer> Last;
};

struct RemoteConfigTest : GameTest {
    void Configure(EngineOptions& options) override {
        options.Platform.Http = http;
        options.Platform.IsDebugBuild = false;
    }

    // Created together with the fixture, so it exists by the time Configure hands it to the
    // engine. The test keeps its share to reach Last.
    std::shared_ptr<ManualHttp> http = std::make_shared<ManualHttp>();
};

TEST_F(RemoteConfigTest, TheTaskCompletesHoweverItsRequestEnds) {
    BootCamp();
    // The batch size stays 1 when the request is aborted or the body is not valid JSON. The good
    // answer comes last, as the 4 it sets would otherwise still be there in the cases that expect
    // 1.
    const struct {
        HttpState State;
        std::string Body;
        int BatchSize;
    } cases[] = {{HttpState::Aborted, "", 1},
                 {HttpState::Finished, "{", 1},
                 {HttpState::Finished, R"({"CommandsBatchSize": 4})", 4}};
    for (const auto& [state, body, batchSize] : cases) {
        int completions = 0;
        const auto task = std::make_shared<TaskLoadConfig>();
        task->OnComplete.Subscribe(task.get(), [&] { ++completions; });
        // The request must be sent before Run returns, because the answer is written into the last
        // transfer right after it.
        task->Run();
        *http->Last = {.State = state, .Status = 200, .Body = Bytes(body.begin(), body.end())};
        RunFrames(2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Resolve<Config>()->CommandsBatchSize, batchSize);
    }
}

} // namespace
