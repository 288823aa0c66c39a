/*
 * Plays for many rounds against a server that fails at random, and checks that the backend still
 * gets the commands in order and ends in the client's state. A fault can hit after the backend has
 * done its work, so the client must send again what was in fact accepted, and the checks allow
 * repeats but no gaps. Restarts of the game and the server fall between the rounds.
 */
#include "backbone/BackboneFixture.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "rules/SharedLogicCore.h"
#include "support/base/Rounds.h"

#include <random>

using testing::AnyOf;
using testing::HasSubstr;

namespace {

using Reply = LoopbackServer::Reply;

class FlakyBackendTest : public BackboneFixture {
protected:
    void BootOffline() {
        Boot(Mode::Offline);
        clock->SetFrameSeconds(0.5);
    }

    // A fault may strike before the backend has done its work or after, when only the answer is lost.
    std::optional<Reply> AnswerBadly(ByteView body) {
        // One request in three gets a true answer; the others count as faults.
        if (OneIn(3))
            return Reply{.Body = backend->Answer(body)};

        ++faults;
        Bytes verdict = OneIn(2) ? backend->Answer(body) : ToBytes("<html>");
        switch (_random() % 4) {
        case 0:
            return Reply{.Body = verdict, .IsCutOff = true};
        case 1:
            return std::nullopt;
        case 2:
            // The remainder is at most size - 1, so at least one byte is lost.
            verdict.resize(_random() % verdict.size());
            return Reply{.Body = verdict};
        default:
            return Reply{500};
        }
    }

    // Its memory survives; the connections that it left waiting do not.
    void RestartServer() {
        // StartServer makes a new backend, so the old one is copied first and put back after.
        const Backend before = *backend;
        StartServer();
        backend = before;
    }

    bool OneIn(unsigned chances) { return _random() % chances == 0; }

    int faults = 0;

private:
    // The fixed seed gives the same row of draws in every run.
    std::mt19937 _random{1};
};

TEST_F(FlakyBackendTest, EveryCommandArrivesInOrderOnceItRecoversAndTheHashesAgree) {
    BootOffline();
    for (int round = 0; round < Rounds(8, 400); ++round) {
        answer = [this](const std::string&, ByteView body) { return AnswerBadly(body); };
        for (int step = 0; step < 30; ++step) {
            DoSomething();
            // Three frames of half a second for each command.
            Play(1.5);
        }
        if (OneIn(4))
            BootOffline();
        StopServer();
        Play(2);
        RestartServer();
    }
    ASSERT_TRUE(PlayUntil([] { return !Store().IsHaveAnyCommands(); }, 600));

    int32_t highest = 0;
    for (const std::vector<int32_t>& batch : Batches()) {
        // A batch may start again at serials already received but may not skip any: after 5, {4,
        // 5, 6} and {6, 7} pass and {7} fails.
        ASSERT_LE(batch.front(), highest + 1);
        // First, last and size must fit together, so a batch has no hole either: {4, 5, 6} gives 6
        // - 4 + 1 = 3.
        ASSERT_EQ(batch.back() - batch.front() + 1, std::ssize(batch));
        highest = std::max(highest, batch.back());
    }
    EXPECT_EQ(highest, 30 * Rounds(8, 400));

    SharedLogicCore verified(
        Serializer::Deserialize<S::UserProfile>(backend->ProfileOf(Queue().PlayerId()).value()),
        Resolve<Definitions>());
    EXPECT_EQ(verified.CommandSerialNumber(), highest);
    EXPECT_EQ(verified.GetStateControlHash(), Logic().GetStateControlHash());
    EXPECT_THAT(log.TakeErrors(),
                testing::Each(AnyOf(HasSubstr("response code: 50"), HasSubstr("broken data"))));
    // Guards the test itself: with hardly any faults the checks above would prove little.
    EXPECT_GT(faults, 10);
    RecordProperty("faults", faults);
    RecordProperty("requests", static_cast<int>(calls.size()));
}

} // namespace
