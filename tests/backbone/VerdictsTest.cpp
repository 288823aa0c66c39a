#include "app/AppComponents.h"
#include "backbone/BackboneFixture.h"
#include "backbone/requests/GenericStatusMessage.h"
#include "backbone/requests/RequestQueueEventProcessor.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/base/BadDisk.h"
#include "support/logic/SampleDefinitions.h"
#include "ui/UiComponents.h"
#include "ui/gui/Gui.h"
#include "ui/localization/LocalizationData.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"

#include <SQLiteCpp/Database.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using enum ResponseCode;

namespace {

LocalizationDef Text(std::string key, std::string english) {
    LocalizationDef row;
    row.Id = std::move(key);
    row.en_US = std::move(english);
    return row;
}

// Keys without a text show as themselves.
class VerdictsTest : public BackboneFixture {
protected:
    void RegisterComponents(ComponentRegistry& registry) override {
        BackboneFixture::RegisterComponents(registry);
        RegisterUiComponents(registry);
        RegisterAppComponents(registry);
    }

    void RegisterServices(Container& container) override {
        const auto texts = std::make_shared<LocalizationDefContainer>();
        texts->LocalizationDef.Replace({Text("SystemUserBannedDesc", "Banned for {0}"),
                                        Text("SystemMaintenanceBeginsIn", "Closing in {0}")});
        container.RegisterInstance<LocalizationDefContainer>(texts);
        container.RegisterInstance<DefTable<LocalizationDef>>(
            std::shared_ptr<DefTable<LocalizationDef>>(texts, &texts->LocalizationDef));
        container.RegisterInstance<ILocalization>(std::make_shared<LocalizationData>());
        Resolve<ILocalization>()->SetCurrentLocale("en_US");
        ContainerExtensions::RegisterSceneSingleton<Gui>(container, Lifespan::Persistent);
        verdicts = &Scene::CreateObject("Verdicts").AddComponent<RequestQueueEventProcessor>();
    }

    // Each box on the screen as "caption: description", with "!" after one that cannot be closed.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const GenericMessageBoxScreen* box : Scene::FindAll<GenericMessageBoxScreen>()) {
            const auto text = [&](const char* name) {
                return box->Object().FindDescendant(name)->GetComponent<Label>()->Text();
            };
            boxes.push_back(text("Caption") + ": " + text("Description") +
                            (box->ViewModel()->CantClose() ? "!" : ""));
        }
        return boxes;
    }

    void WaitForABox() {
        ASSERT_TRUE(PlayUntil([] { return !Boxes().empty(); }, 120));
    }

    Ref<RequestQueueEventProcessor> verdicts;
};

TEST_F(VerdictsTest, EachVerdictFreezesTheQueueAndOpensItsBox) {
    const std::pair<ResponseCode, std::string> cases[] = {
        {HASH_CHECK_FAILED, "SystemErrorHashMismatch: SystemErrorHashMismatchDescription!"},
        {WRONG_CLIENT_VERSION, "SystemErrorWrongVersionCaption: SystemErrorWrongVersionAndroid!"},
        {WRONG_SESSION, "SystemServerErrorProcessingRequest: SystemServerErrorWrongSession (WRONG_SESSION)!"},
        {SERVER_MAINTENANCE, "SystemServerMaintenanceCaption: SystemServerMaintenanceDescription!"},
        {BANNED, "SystemUserBannedCaption: Banned for {rudeness}\nID=" + Guid().ToString() + ".!"},
        {WRONG_REQUEST_SERIAL_NUMBER,
         "SystemServerErrorProcessingRequest: Can't process request: wrong request serial number"},
    };
    for (const auto& [code, box] : cases) {
        Boot(Mode::Online);
        AlterAnswers([code = code](Response& response) {
            response = {
                .ResponseCode = code, .DebugInfo = "{rudeness}", .SessionId = 424242, .Token = Bytes{1}};
        });
        WaitForABox();
        EXPECT_THAT(Boxes(), ElementsAre(box));
        EXPECT_TRUE(Queue().IsFrozen());
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    }
    EXPECT_TRUE(log.Contains("TaskInitRequestQueue: {"));
    EXPECT_FALSE(log.Contains("424242") || log.Contains("Token"));
}

TEST_F(VerdictsTest, OnlyTheFirstFatalEventIsShownAndNoneInLocalMode) {
    for (const Mode mode : {Mode::Local, Mode::Offline}) {
        Boot(mode);
        RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Raise("first");
        RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Raise("second");
        if (mode == Mode::Local)
            EXPECT_THAT(Boxes(), IsEmpty());
        else
            EXPECT_THAT(Boxes(), ElementsAre("SystemErrorException: first"));
    }
}

// Not a fatal event: the queue goes on. The player may close the box, or leave it to give way to the next.
TEST_F(VerdictsTest, InEveryModeASaveThatFailsIsToldOnceAndSoIsItsReturn) {
    for (const Mode mode : {Mode::Local, Mode::Offline, Mode::Online}) {
        Boot(mode);
        SQLite::Database other = OpenDatabase();
        other.exec("begin immediate");
        for (int round = 0; round < 3; ++round) {
            DoSomething();
            Play(0.5);
        }
        EXPECT_THAT(Boxes(), ElementsAre("SystemSaveFailedCaption: SystemSaveFailedDescription"));
        EXPECT_FALSE(Queue().IsFrozen() || verdicts->CriticalError());
        if (mode == Mode::Local) {
            mouse.Click(*Scene::Find<GenericMessageBoxScreen>()->Object().FindDescendant("ButtonA"));
            DoSomething();
            Play(0.5);
            EXPECT_THAT(Boxes(), IsEmpty());
        }

        other.exec("rollback");
        ASSERT_TRUE(PlayUntil([] { return SavedSerial() == Logic().CommandSerialNumber(); }));
        Play(0.5);
        EXPECT_THAT(Boxes(), ElementsAre("SystemSaveRestoredCaption: SystemSaveRestoredDescription"));
        EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("database is locked")));
    }
}

// Quitting saves what the last flush has not. When that save is the first to fail, the window stays open with
// the notice, and quitting after it, by the notice's button or by closing the window again, keeps the last
// good save. Online nothing is saved at quitting, which would outrun the upload.
TEST_F(VerdictsTest, ASaveThatFirstFailsAtQuittingIsToldBeforeTheWindowCloses) {
    const auto closeTheWindow = [this] {
        Input::Post(QuitEvent{});
        RunFrames();
    };
    const auto pressOk = [this] {
        mouse.Click(*Scene::Find<GenericMessageBoxScreen>()->Object().FindDescendant("ButtonA"));
    };
    // How the player quits once told; none when there is room on the disk.
    const std::function<void()> quittingAgain[] = {nullptr, pressOk, closeTheWindow};
    for (const Mode mode : {Mode::Local, Mode::Offline}) {
        for (const std::function<void()>& quitAgain : quittingAgain) {
            Boot(mode, R"({"CommandsBatchSize": 10, "CommandsSyncTimeout": 60})");
            DoSomething();
            Processor().FlushNow();
            const int32_t good = SavedSerial();
            DoSomething();
            RunFrames();
            ASSERT_EQ(SavedSerial(), good);

            std::optional<FullDisk> disk;
            if (quitAgain)
                disk.emplace(0);
            closeTheWindow();
            if (quitAgain) {
                RunSeconds(1);
                EXPECT_FALSE(Application::IsQuitting());
                ASSERT_THAT(Boxes(), ElementsAre("SystemSaveFailedCaption: SystemSaveFailedDescription"));
                quitAgain();
                EXPECT_TRUE(Application::IsQuitting());
                EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("disk I/O error")).Times(1));
            } else {
                EXPECT_TRUE(Application::IsQuitting());
                EXPECT_THAT(Boxes(), IsEmpty());
            }
            StopEngine();
            disk.reset();
            Boot(mode);
            EXPECT_EQ(Logic().CommandSerialNumber(), quitAgain ? good : good + 1);
        }
    }
}

TEST_F(VerdictsTest, ASilentServerOpensOneBoxThatRetryOrAnAnswerCloses) {
    Boot(Mode::Online);
    clock->SetFrameSeconds(0.2);
    answer = [](const std::string&, ByteView) { return std::nullopt; };
    WaitForABox();
    StopServer();
    ASSERT_TRUE(PlayUntil([] { return Queue().CurrentRequestFailureCount() > 5; }));
    ASSERT_THAT(Boxes(), ElementsAre(HasSubstr("SystemConnectionProblemCaption")));

    mouse.Click(*Scene::Find<GenericMessageBoxScreen>()->Object().FindDescendant("ButtonA"));
    EXPECT_THAT(Boxes(), IsEmpty());
    WaitForABox();
    StartServer();
    EXPECT_TRUE(PlayUntil([] { return Boxes().empty(); }));
    EXPECT_FALSE(Queue().IsFrozen());
}

TEST_F(VerdictsTest, AnAnnouncedMaintenanceIsCountedDownAndThenEndsPlay) {
    Boot(Mode::Online);
    AlterAnswers([](Response& response) { response.MaintenanceTimestamp = INT64_MAX; });
    Ask();
    RunFrames();
    EXPECT_FALSE(Scene::Find<GenericStatusMessage>());

    AlterAnswers([](Response& response) {
        response.MaintenanceTimestamp = response.Timestamp + TimeSpan::FromSeconds(30.5).Ticks();
    });
    Ask();
    RunSeconds(10);
    EXPECT_EQ(Ref<GenericStatusMessage>(Scene::Find<GenericStatusMessage>())->Message(),
              "Closing in 0:00:20");
    EXPECT_THAT(Boxes(), IsEmpty());

    RunSeconds(22);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("SystemServerMaintenanceCaption")));
    EXPECT_FALSE(Scene::Find<GenericStatusMessage>());
}

TEST_F(VerdictsTest, DefinitionsThatComeLateAskForARestart) {
    Boot(Mode::Online);
    Ask();
    AlterAnswers([](Response& response) { response.DefsData = {.Version = 8}; });
    Ask();
    EXPECT_THAT(Boxes(), ElementsAre("SystemDefinitionsUpdateCaption: SystemDefinitionsUpdateDescription"));
    EXPECT_TRUE(verdicts->CriticalError() && Queue().IsFrozen());
}

TEST_F(VerdictsTest, TheServersDefinitionsCanBeComparedWithTheGames) {
    Boot(Mode::Online);
    backend.emplace(SampleDefinitions(),
                    DefsData{{{"Heroes", "Items"}}, {{R"([{"UnitId": "Hero"}])", "[]"}}});
    verdicts->RequestServerDefs();
    Ask();

    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains("Definitions 'ItemDefs' are different on client and server"));
    EXPECT_THAT(errors, testing::Each(testing::Not(HasSubstr("'HeroDefs'"))));
}

} // namespace
