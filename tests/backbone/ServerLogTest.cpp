#include "backbone/log/ServerLog.h"
#include "backbone/BackboneFixture.h"
#include "backbone/requests/SharedTime.h"
#include "base/JsonFields.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

class ServerLogTest : public BackboneFixture {
protected:
    void SetUp() override {
        BackboneFixture::SetUp();
        answer = [this](const std::string& path, ByteView body) {
            const JsonDocument json(AsText(body), path);
            Lines& lines = posts.emplace_back();
            if (path == "/CountLogError.ashx") {
                lines = FromJson<LogErrorsPack>(json.Root()).Errors;
            } else {
                for (const LogMessage& message : FromJson<LogMessagesGroup>(json.Root()).Messages)
                    lines.push_back(message.Message);
            }
            return LoopbackServer::Reply{status};
        };
    }

    void BootWithClock() {
        Boot(Mode::Local, R"({"LogServerEnabled": true})");
        clock->SetFrameSeconds(0.25);
        ContainerHolder::Container().RegisterCustom<ITimeProvider>([] { return Resolve<SharedTime>(); });
    }

    void WaitForPosts(size_t count) {
        ASSERT_TRUE(PlayUntil([&] { return posts.size() == count; }, 600));
    }

    std::vector<Lines> posts;
    int status = 200;
};

TEST_F(ServerLogTest, WithoutAClockOnlyTheGamesErrorsArePosted) {
    Boot(Mode::Local, R"({"LogServerEnabled": true, "LogCollectEngineErrors": true})");
    ServerLog::LogError("Tag", "unheard");
    RunFrames();
    Log::Info("chatter");
    Log::Error("trouble");
    WaitForPosts(1);
    Play(3);

    EXPECT_THAT(posts, ElementsAre(Lines{"trouble"}));
    EXPECT_EQ(ServerLog::MessageNumber(), 0);
    log.TakeErrors();
}

TEST_F(ServerLogTest, LinesAreKeptAcrossRestartsUntilTheServerHasTakenThem) {
    BootWithClock();
    ServerLog::LogInfo("Tag", "first");
    BootWithClock();
    ServerLog::LogInfo("Tag", "second");

    status = 503;
    WaitForPosts(1);
    status = 200;
    ServerLog::LogInfo("Tag", "third");
    WaitForPosts(3);
    EXPECT_THAT(posts,
                ElementsAre(Lines{"1 first", "2 second"}, Lines{"1 first", "2 second"}, Lines{"3 third"}));
    EXPECT_TRUE(PlayUntil([] { return !std::filesystem::exists(ServerLog::ServerLogPath()); }));
}

TEST_F(ServerLogTest, AfterFifteenResendsItSaysSoAndStartsOver) {
    dataFolder.Write("serverLog.bin", std::string((1 << 20) + 1, ' '));
    BootWithClock();
    status = 404;
    ServerLog::LogInfo("Tag", "lost");
    WaitForPosts(16);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    WaitForPosts(17);

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Unable to send log to server http://")));
    EXPECT_EQ(posts.back(), Lines{"1 lost"});
    EXPECT_TRUE(log.Contains("Server log is too big. Destroying server log"));
}

} // namespace
