#include "backbone/stats/PeriodicAverageSimple.h"
#include "backbone/stats/StatsGathererBase.h"
#include "backbone/stats/VelmorStatsClient.h"
#include "core/sharedlogic/codecs/Crc32.h"
#include "support/base/LogCapture.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <future>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The server's end, on loopback, with one client at a time.
class Listener {
public:
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Port = ntohs(address.sin_port);
        listen(_socket, 4);
    }
    ~Listener() {
        HangUp();
        close(_socket);
    }

    bool HasCaller() const { return CanRead(_socket, 0); }
    void Accept() { _peer = CanRead(_socket, 20'000) ? accept(_socket, nullptr, nullptr) : -1; }
    void HangUp() { close(std::exchange(_peer, -1)); }

    // The next so many lines, or fewer if the client closes.
    std::vector<std::string> Lines(int count) const {
        std::string text;
        std::array<char, 4096> block{};
        while (count > 0 && CanRead(_peer, 20'000)) {
            const ssize_t size = read(_peer, block.data(), block.size());
            if (size <= 0)
                break;
            text.append(block.data(), size);
            count -= std::count(block.data(), block.data() + size, '\n');
        }
        std::vector<std::string> lines = Split(text, '\n');
        lines.pop_back();
        return lines;
    }

    int Port = 0;

private:
    static bool CanRead(int socket, int milliseconds) {
        pollfd watched{.fd = socket, .events = POLLIN};
        return poll(&watched, 1, milliseconds) > 0;
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _peer = -1;
};

class GraphiteTest : public testing::Test {
protected:
    void SetUp() override { Connect(); }

    void Connect() {
        ASSERT_TRUE(Eventually([this] { return client.ValidateConnection(); }));
        server.Accept();
    }

    LogCapture log;
    Listener server;
    DateTime now{2024, 5, 1};
    GraphiteClient client{"127.0.0.1", server.Port, [this] { return now; }};
};

TEST_F(GraphiteTest, EachValueIsALineUntilTheClientIsDisposed) {
    client.SendStat("half", 0.5f, 1);
    client.SendStat("tenth", 0.1f, 2);
    client.SendStat("least", INT64_MIN, 3);
    client.SendStat("état", "up", 4);
    client.Dispose();
    client.SendStat("late", 1, 5);

    EXPECT_THAT(server.Lines(5), ElementsAre("half 0.5 1", "tenth 0.10000000149011612 2",
                                             "least -9223372036854775808 3", "état up 4"));
    EXPECT_TRUE(log.Contains("Can't send stat late 1 5. Client disposed"));
}

TEST_F(GraphiteTest, TheNewestLinesWaitTenSecondsForTheNextConnection) {
    server.HangUp();
    ASSERT_TRUE(Eventually([this] { return !client.ValidateConnection(); }));
    now += TimeSpan::FromSeconds(9);
    for (int i = 0; i <= 50'000; ++i)
        client.SendStat("n", i, 0);
    EXPECT_FALSE(server.HasCaller());

    now += TimeSpan::FromSeconds(1);
    Connect();
    auto received = std::async(std::launch::async, [this] { return server.Lines(50'001); });
    client.SendStat("new", 0, 0);
    const std::vector<std::string> lines = received.get();
    ASSERT_EQ(lines.size(), 50'001u);
    for (int i = 1; i <= 50'000; ++i)
        ASSERT_EQ(lines[i - 1], fmt::format("n {} 0", i));
    EXPECT_EQ(lines.back(), "new 0 0");
}

TEST_F(GraphiteTest, APeerThatClosesInMidLineGetsTheWholeLineLater) {
    const std::string huge(32 << 20, 'x');
    client.SendStat("first", 1, 0);
    std::jthread peer([this] {
        server.Lines(1);
        std::this_thread::sleep_for(100ms);
        server.HangUp();
    });
    client.SendStat("huge", huge, 0);
    peer.join();

    now += TimeSpan::FromSeconds(10);
    Connect();
    auto received = std::async(std::launch::async, [this] { return server.Lines(2); });
    client.SendStat("last", 1, 0);
    EXPECT_TRUE(received.get() == (std::vector<std::string>{"huge " + huge + " 0", "last 1 0"}));
}

TEST_F(GraphiteTest, TheLinesOfSeveralThreadsStayWhole) {
    std::vector<std::jthread> senders;
    for (int thread = 0; thread < 4; ++thread) {
        senders.emplace_back([this, thread] {
            for (int i = 0; i < 200; ++i)
                client.SendStat(fmt::format("t{}", thread), i, 7);
        });
    }
    const std::vector<std::string> lines = server.Lines(800);
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), 800u);
    EXPECT_THAT(lines, testing::Each(MatchesRegex("t[0-3] [0-9]+ 7")));
}

TEST(Stats, AServicesMetricsNameItsMachineAndFolder) {
    Listener server;
    VelmorStatsClient client("auth", "127.0.0.1", server.Port);
    client.SendStat("logins", 3);
    server.Accept();
    auto received = std::async(std::launch::async, [&] { return server.Lines(1); });
    while (received.wait_for(1ms) != std::future_status::ready)
        client.SendStat("later", 0);

    const uint32_t folder = Crc32::Compute(AsBytes(std::filesystem::current_path().string()));
    EXPECT_THAT(received.get().at(0),
                MatchesRegex(fmt::format("auth\\..+\\.h{}\\.logins 3 [0-9]{{10}}", folder)));
}

struct Counter final : IStatsProvider<int> {
    int GetStats() override { return ++Count; }

    std::atomic<int> Count = 0;
};

struct CpuGatherer final : StatsGathererBase<int> {
    using StatsGathererBase::StatsGathererBase;
    ~CpuGatherer() override { Dispose(); }

    void PrepareAndSend(StatsClient& client, const int& stat) override { client.SendStat("cpu", stat, 1234); }
};

TEST(Stats, AGathererSendsEveryPeriodUntilItIsDisposed) {
    testing::internal::CaptureStdout();
    const auto counter = std::make_shared<Counter>();
    CpuGatherer gatherer(TimeSpan::FromSeconds(0.05), std::make_shared<ConsoleStatsClient>(), counter);
    EXPECT_TRUE(Eventually([&] { return counter->Count >= 2; }));
    gatherer.Dispose();
    const int ticks = counter->Count;
    std::this_thread::sleep_for(120ms);

    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("'cpu': '1' (1234)\n'cpu': '2' (1234)\n"));
    EXPECT_EQ(counter->Count, ticks);
}

TEST(Stats, AFullWindowDropsSamplesUntilASnapshotFindsItsOwnTooOld) {
    using Snapshot = PeriodicAverageSnapshot;
    DateTime now(2024, 5, 1);
    PeriodicAverageSimple window(TimeSpan::FromSeconds(5), 10, [&] { return now; });
    for (int value = 10; value > -3; --value)
        window.Add(value);
    now += TimeSpan::FromSeconds(5);
    EXPECT_EQ(window.GetSnapshot(), (Snapshot{1, 10, 6, 8, 10, 10, 10}));

    now += TimeSpan(1);
    window.Add(99);
    EXPECT_EQ(window.GetSnapshot(), Snapshot());
    window.Add(7);
    EXPECT_EQ(window.GetSnapshot(), (Snapshot{7, 7, 7, 7, 7, 7, 1}));
}

} // namespace
