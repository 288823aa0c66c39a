/*
 * Runs the scene helpers against a live engine: event and update providers, timers, routines, task
 * callbacks, tags, object stacks, child clearing and cached preferences. Most tests hand callbacks
 * to a helper, advance frames or simulated seconds, and compare the texts those callbacks left in
 * a shared list, so both the calls and their order are checked. Work that ends on another thread
 * is awaited in real time instead. Reported errors are taken from the fixture's log and compared
 * as well.
 */
#include "engine/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "utils/CachedPreferences.h"
#include "utils/DisposableHandler.h"
#include "utils/EngineEventsProvider.h"
#include "utils/UpdateProvider.h"
#include "utils/maths/MathUtils.h"
#include "utils/scene/Extensions.h"
#include "utils/scene/HierarchyExtensions.h"
#include "utils/scene/RoutineExtensions.h"
#include "utils/scene/SingleObjectStack.h"
#include "utils/scene/TagRegistry.h"
#include "utils/text/BadWordsFilter.h"
#include "utils/waiting/DnsResolverTest.h"
#include "utils/waiting/MainThreadTaskExtensions.h"
#include "utils/waiting/RoutineUtil.h"
#include "utils/waiting/TimeSwitcher.h"
#include "utils/waiting/Timer.h"

#include <thread>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneUtils : public EngineTest, public Tracked {
protected:
    // Every call creates a new object, so two components made this way never share one.
    template <typename T>
    static T& Make(std::string name = "Object") {
        return Scene::CreateObject(std::move(name)).AddComponent<T>();
    }

    // The callback keeps its own copy of the text but only a pointer to the fixture, so it must
    // not be called after the fixture is gone.
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // For what happens on another thread, in real time.
    bool AwaitNotes(size_t count) {
        return RunUntil(
            [&] {
                // Gives the other thread time to work; without the pause the checks would use up
                // their limit almost at once.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // More notes than asked for also end the wait, so callers still compare the whole
                // list afterwards.
                return notes.size() >= count;
            },
            300);
    }

    // Has no lock, so it relies on callbacks arriving on the thread that runs the test.
    std::vector<std::string> notes;
};

TEST_F(SceneUtils, TheEventsProviderPassesOnItsCallbacksInOrder) {
    auto& provider = Make<EngineEventsProvider>();
    // The subscriptions are made in another order than the events are expected, so the result
    // shows the order of the events and not that of subscribing.
    provider.OnStartEvent.Subscribe(this, Note("start"));
    provider.OnLateFrameEvent.Subscribe(this, Note("late"));
    provider.OnUpdate.Subscribe(this, Note("frame"));
    provider.OnDeactivatedEvent.Subscribe(this, Note("off"));
    provider.OnDestructionEvent.Subscribe(this, Note("gone"));
    provider.OnApplicationFocused.Subscribe(
        this, [this](bool focused) { notes.push_back(focused ? "focus" : "blur"); });
    RunFrames();
    Application::SetFocused(false);
    DestroyImmediately(provider.Object());
    EXPECT_THAT(notes, ElementsAre("start", "frame", "late", "blur", "off", "gone"));
}

TEST_F(SceneUtils, ATimerTicksEachSecondPausesAndTimesOutOnce) {
    Timer timer(Make<UpdateProvider>(), 2.5f, Note("out"));
    timer.OnSecondTick = [this](int second) { notes.push_back(std::to_string(second)); };
    // This second passes before the timer is started and must not count.
    RunSeconds(1);
    timer.Run();
    RunSeconds(1);
    // Refused while running: the error is logged and the remaining time stays as it was.
    timer.SetNewTime(100);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("You cannot set new time while timer is running"));
    // One second has been used, so 1.5 of the 2.5 remain, and the two seconds that follow do not
    // touch them.
    timer.Stop();
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("2"));

    Time::SetScale(0);
    timer.SetUnscaledTime(true);
    // Goes on from the 1.5 seconds left. A fresh start at 2.5 could not reach the end within the
    // next two seconds.
    timer.Run();
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("2", "1", "0", "out"));
}

TEST_F(SceneUtils, ATimerEndsWithItsHandlerOrInItsOwnCallback) {
    auto& provider = Make<UpdateProvider>();
    // The test keeps its own pointer, so the timer outlives the handler as an object. Only being
    // disposed of by the handler can keep its end note from coming.
    const auto disposed = std::make_shared<Timer>(provider, 0.1f, Note("disposed"));
    auto& handler = Make<DisposableHandler>();
    handler.Content = disposed;
    disposed->Run();
    Destroy(handler);

    auto deleted = std::make_unique<Timer>(provider, 0.001f, Note("deleted"));
    // The timer is destroyed inside its own tick, so it must not touch its members after the
    // callback returns, nor go on to its end note.
    deleted->OnSecondTick = [&](int) { deleted.reset(); };
    deleted->Run();
    RunSeconds(0.5);
    EXPECT_FALSE(deleted);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SceneUtils, EndingAPauseLeavesASlowMotionInForce) {
    TimeSwitcher::SetTimescale(TimeType::Game, 0.5f);
    // The scales of the different types combine: 0.5 with a pause of 0 gives 0, and putting the
    // pause back to 1 brings 0.5 back.
    TimeSwitcher::SetTimescale(TimeType::Pause, 0);
    EXPECT_EQ(Time::Scale(), 0);
    TimeSwitcher::SetTimescale(TimeType::Pause, 1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Reading a type that was not set in this test throws instead of answering 1.
    EXPECT_THROW(TimeSwitcher::GetTimescale(TimeType::System), std::out_of_range);
}

TEST_F(SceneUtils, ASlotHoldsOneRoutineAndRealTimeIgnoresAPause) {
    auto& host = Make<UpdateProvider>();
    auto& asleep = Make<UpdateProvider>();
    asleep.Object().SetActive(false);
    RoutineHandle slot;
    RoutineExtensions::StartRoutineSafe(host, RoutineUtil::WaitForDelay(0.1f, Note("first")), slot);
    // Starting in an occupied slot stops the routine already there, so "first" is never noted.
    RoutineExtensions::StartRoutineSafe(host, RoutineUtil::WaitForDelay(0.1f, Note("second")), slot);
    // The host is inactive, so nothing starts, and the routine already in the slot runs on to note
    // "second".
    RoutineExtensions::StartRoutineSafe(asleep, RoutineUtil::WaitForDelay(0.1f, Note("refused")), slot);
    RoutineUtil::WaitForEndFrame(host, Note("end of frame"));
    RunSeconds(0.2);
    EXPECT_THAT(notes, ElementsAre("end of frame", "second"));

    Time::SetScale(0);
    // A wait of zero is over within the start call itself, before any frame.
    EXPECT_FALSE(host.StartRoutine(RoutineUtil::WaitForRealSeconds(0)).IsRunning());
    slot = host.StartRoutine(RoutineUtil::WaitForRealSeconds(0.5f));
    // 0.4 seconds are short of the 0.5 asked for, and 0.2 more pass it. The scale is 0 throughout,
    // so scaled time would never get there.
    RunSeconds(0.4);
    EXPECT_TRUE(slot.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(SceneUtils, ATasksEndComesBackToTheMainThread) {
    std::promise<void> good, bad;
    // Shared because two callbacks are attached to the same task.
    const std::shared_future<void> task = good.get_future();
    // With no captured context the callback is dropped for good: it does not run later either,
    // when the task ends.
    MainThreadTaskExtensions::Callback(task, Note("too early"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SynchronizationContext not found."));

    MainThreadTaskExtensions::CaptureContext();
    // The thread id is taken now, on the test's thread, and compared with the thread on which the
    // callback later runs.
    MainThreadTaskExtensions::Callback(task, [this, main = std::this_thread::get_id()] {
        notes.push_back(std::this_thread::get_id() == main ? "main" : "worker");
    });
    MainThreadTaskExtensions::Callback(bad.get_future(), Note("failed task"));
    // Subscribed after the first error, so it marks only the failure below. That note is what the
    // first wait looks for, since a failed task never calls its own callback.
    Log::onMessage.Subscribe(this, Note("logged"));
    bad.set_exception(std::make_exception_ptr(std::runtime_error("broken")));
    ASSERT_TRUE(AwaitNotes(1));
    // Released only after the failure has been noted, which fixes the order of the two notes.
    good.set_value();
    ASSERT_TRUE(AwaitNotes(2));
    EXPECT_THAT(notes, ElementsAre("logged", "main"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(SceneUtils, AHostProbeReportsOnceAndRemovesItself) {
    for (const std::string host : {"127.0.0.1", ""})
        DnsResolverTest::TestHost(
            host, [this, host](bool resolved) { notes.push_back(host + (resolved ? " yes" : "no")); });
    ASSERT_TRUE(AwaitNotes(2));
    RunFrames(2);
    // The two lookups may finish in either order.
    EXPECT_THAT(notes, testing::UnorderedElementsAre("127.0.0.1 yes", "no"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot resolve")));
    EXPECT_FALSE(Scene::Find<DnsResolverTest>());
}

TEST_F(SceneUtils, ATaggedObjectIsFoundUntilItIsDestroyed) {
    auto tag = std::make_unique<Tag>();
    // The tags are filled in before the component joins its object. The repeated "a" must still
    // list the object once.
    tag->Tags = {"a", "b", "a"};
    SceneObject& object = Scene::CreateObject("Tagged");
    object.AddComponent(std::move(tag));
    EXPECT_EQ(TagRegistry::GetObjectByTag("b"), &object);
    EXPECT_EQ(TagRegistry::GetObjectByTag<Tag>("a"), object.GetComponent<Tag>());
    EXPECT_EQ(TagRegistry::GetObjectsByTag("a")->size(), 1u);

    DestroyImmediately(object);
    EXPECT_THAT(*TagRegistry::GetObjectsByTag("a"), IsEmpty());
    EXPECT_FALSE(TagRegistry::GetObjectByTag<Tag>("a"));
    EXPECT_FALSE(TagRegistry::GetObjectByTag<Tag>("A"));
    // A tag that was once in use keeps an empty list and gets this message; "A" was never used and
    // gets the other, so case matters.
    EXPECT_TRUE(log.Contains("Object with custom tag: a not found"));
    EXPECT_TRUE(log.Contains("Can't find object with custom tag = A"));
}

TEST_F(SceneUtils, OnlyTheTopOfASingleObjectStackIsActive) {
    struct Lens : SingleObject<Lens> {};
    const auto stack = std::make_shared<SingleObjectStack<Lens>>();
    // Must come before the first Lens is made, because each one puts itself on the stack on
    // creation.
    ContainerHolder::Container().RegisterInstance<SingleObjectStack<Lens>>(stack);
    stack->OnObjectSwitched.Subscribe(this, [this](Component& lens, bool active) {
        notes.push_back((active ? "+" : "-") + lens.Object().Name());
    });
    Lens& a = Make<Lens>("a");
    Lens& b = Make<Lens>("b");
    Lens& c = Make<Lens>("c");
    // Moves a to the top instead of adding it twice: after it is destroyed, c is next.
    stack->Push(&a);
    EXPECT_FALSE(c.Object().IsActive());
    // b is not on top, so its going switches nothing.
    DestroyImmediately(b.Object());
    DestroyImmediately(a.Object());
    // c is the last one left, and it stays active without a further note.
    stack->Pop();
    EXPECT_TRUE(c.Object().IsActive());
    EXPECT_THAT(notes, ElementsAre("+a", "-a", "+b", "-b", "+c", "-c", "+a", "-a", "+c"));
}

TEST_F(SceneUtils, ChildrenAreSearchedDepthFirstAndClearedNowOrLater) {
    SceneObject& root = Scene::CreateObject("Root");
    SceneObject& deep = root.AddChild("First").AddChild("Wanted");
    root.AddChild("Wanted");
    // The deeper match wins because First is searched to the bottom before its sibling.
    EXPECT_EQ(ExtensionMethods::FindInChildren(root, "Wanted"), &deep);
    EXPECT_FALSE(ExtensionMethods::FindInChildren(root, "Root"));

    Extensions::ClearChildren(root, false);
    // The late form only marks the children, which stay listed until the frame has run.
    EXPECT_EQ(root.Children().size(), 2u);
    RunFrames();
    EXPECT_THAT(root.Children(), IsEmpty());
    for (int i = 0; i < 3; ++i)
        root.AddChild("Child");
    Extensions::ClearChildren(root, true);
    EXPECT_THAT(root.Children(), IsEmpty());

    // A child whose end brings another goes with it; one that clears its own parent as it goes does not
    // stall.
    const auto onDestruction = [&](std::string_view name, std::function<void()> action) {
        root.AddChild(std::string(name))
            .AddComponent<EngineEventsProvider>()
            .OnDestructionEvent.Subscribe(this, std::move(action));
    };
    // The heir joins while the clearing is under way, so a list of children taken beforehand would
    // miss it.
    onDestruction("Founder", [&root] { root.AddChild("Heir"); });
    Extensions::ClearChildren(root, true);
    EXPECT_THAT(root.Children(), IsEmpty());
    onDestruction("Clearer", [&root] { Extensions::ClearChildren(root, true); });
    root.AddChild("Bystander");
    Extensions::ClearChildren(root, true);
    EXPECT_THAT(root.Children(), IsEmpty());
}

TEST_F(SceneUtils, AnArcLiesWhereItsObjectFaces) {
    SceneObject& unit = Scene::CreateObject("Unit");
    unit.SetLocalPose({5, 0, 5}, FromEuler({0, 90, 0}), glm::vec3(1));
    EXPECT_NEAR(MathUtils::FacingSignedAngleXZ(unit), 90, 0.01);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 point = MathUtils::RandomPointOnArc(unit, 2, 60);
        // The unit stands away from the origin, so a point that ignored its position would fail
        // here.
        EXPECT_NEAR(glm::distance(point, unit.Position()), 2, 1e-4);
        // The 60 degrees are the whole width of the arc, 30 to either side.
        EXPECT_NEAR(MathUtils::RelativeSignedAngleXZ(unit, point), 0, 30.01);
    }
}

TEST_F(SceneUtils, CachedPreferencesKeepTheFirstDefaultAndWriteThrough) {
    EXPECT_EQ(CachedPreferences::GetInt("key", 5), 5);
    // The first default was stored with the key, so the second one no longer matters.
    EXPECT_EQ(CachedPreferences::GetInt("key", 7), 5);
    CachedPreferences::SetInt("key", 9);
    EXPECT_EQ(CachedPreferences::GetInt("key"), 9);
    EXPECT_EQ(Preferences::GetInt("key"), 9);
}

TEST_F(SceneUtils, BadWordsAreFoundThroughTheirDisguises) {
    // Case, separators and digits, Arabic ones too, are dropped before matching, so the first
    // reads as "crap". "scrap" passes below, so this is no plain substring search.
    for (const char* word : {"C-R 4A٣P", "Go to hell", "ДЕРЬ-МО"})
        EXPECT_TRUE(BadWordsFilter::IsBadWord(word)) << word;
    for (const char* word : {"scrap", "", " 1-"})
        EXPECT_FALSE(BadWordsFilter::IsBadWord(word)) << word;
}

} // namespace
