/*
 * Checks that a reference notices the death of its target, and that an event copes with handlers
 * that unsubscribe, destroy a listener or destroy the event itself while it is being raised.
 * Listeners write their letter into a shared string, so the expected text shows which handlers ran
 * and in what order.
 */
#include "base/Event.h"
#include "base/Ref.h"

#include <gmock/gmock.h>

namespace {

struct ISpeaker {
    virtual ~ISpeaker() = default;
    virtual int Speak() const = 0;
};

struct Listener : Tracked, ISpeaker {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}

    int Speak() const override { return Name; }
    void Hear(int) { Heard += Name; }
    void Wake() { Heard += '!'; }

    std::string& Heard;
    char Name;
};

struct EventTest : testing::Test {
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<int> event;
};

TEST(RefTest, TurnsFalseAndThrowsOnceItsTargetIsGoneEvenThroughAnInterface) {
    std::string heard;
    auto listener = std::make_unique<Listener>(heard, 'a');
    // ISpeaker is not Tracked itself, yet the reference must still learn that the listener behind
    // it has gone.
    const Ref<ISpeaker> speaker = static_cast<ISpeaker*>(listener.get());
    const Ref<Listener> back = speaker.As<Listener>();
    EXPECT_EQ(speaker->Speak(), 'a');
    EXPECT_TRUE(back == listener.get() && back == speaker);

    // A copy that lives on must not keep references to the original alive.
    const Listener copy = *listener;
    listener.reset();
    EXPECT_FALSE(speaker || back);
    EXPECT_TRUE(speaker == nullptr);
    EXPECT_THROW(speaker->Speak(), DeadReference);
}

TEST_F(EventTest, RunsInOrderAndUnsubscribesTheLatestOccurrence) {
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&a, &Listener::Wake);
    event.Raise(0);
    event.Unsubscribe(&a, &Listener::Hear);
    event.Raise(0);
    event.UnsubscribeAll(&a);
    event.Raise(0);
    // The raises add "aba!", then "ab!" once the later Hear of a is gone, then "b".
    EXPECT_EQ(heard, "aba!ab!b");
}

TEST_F(EventTest, ARaiseKeepsTheListItStartedWithButSkipsTheDead) {
    auto doomed = std::make_unique<Listener>(heard, 'd');
    event.Subscribe(&a, [&] {
        event.UnsubscribeAll(&a);
        event.Unsubscribe(&b, &Listener::Hear);
        event.Subscribe(&a, &Listener::Wake);
        doomed.reset();
    });
    event.Subscribe(doomed.get(), &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    // The first raise still reaches b, though it has just been unsubscribed, and passes over the
    // destroyed listener; the second finds only Wake.
    event.Raise(0);
    EXPECT_EQ(heard, "b");
    event.Raise(0);
    EXPECT_EQ(heard, "b!");
}

TEST_F(EventTest, AHandlerMayDestroyTheEvent) {
    auto doomed = std::make_unique<Event<int>>();
    doomed->Subscribe(&a, [&] { doomed.reset(); });
    doomed->Subscribe(&b, &Listener::Hear);
    doomed->Raise(0);
    EXPECT_EQ(heard, "b");
}

TEST_F(EventTest, GlobalsStartAfreshAfterAReset) {
    static Global<int> count;
    static GlobalEvent<int> onPing;
    *count = 3;
    onPing.Subscribe(&a, &Listener::Hear);
    onPing.Raise(0);
    ResetGlobals();
    onPing.Raise(0);
    EXPECT_EQ(*count, 0);
    EXPECT_EQ(heard, "a");
}

} // namespace
