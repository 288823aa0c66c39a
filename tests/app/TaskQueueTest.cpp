/*
 * Tests the task queue together with the service tasks, and the delivery rules of the signal bus.
 * ManualTask holds the queue until the test completes or fails it, so the state between two tasks
 * can be examined, while Service notes from inside Load and Unload whether it is registered. The
 * outcome string collects what the queue's final and error callbacks report.
 */
#include "app/tasks/TaskQueue.h"
#include "app/services/ServiceTasks.h"
#include "app/services/SignalBus.h"

#include <gmock/gmock.h>

namespace {

struct Service : Tracked, ILoadableService, IUnloadableService {
    void Load() override { FoundItself = Self == this; }
    void Unload() override { WasUnregisteredFirst = !Resolve<Service>(); }

    static constexpr auto Dependencies(auto field) { return std::tuple{field("Self", &Service::Self)}; }

    Ref<Service> Self;
    bool FoundItself = false;
    bool WasUnregisteredFirst = false;
};

// Ends only when the test says so.
struct ManualTask : Task {
    using Task::Complete;
    using Task::Fail;

    void Inject() override { BuildUp(this); }
    void Run() override { ++Runs; }

    static constexpr auto Dependencies(auto field) { return std::tuple{field("Found", &ManualTask::Found)}; }

    // Shares ownership, so the service outlives its unregistering and the test can still read its
    // flags.
    std::shared_ptr<Service> Found;
    int Runs = 0;
};

struct TaskQueueTest : testing::Test {
    std::weak_ptr<TaskQueue> Run(const TaskList& tasks) {
        return TasksExtensions::RunTasksListAsQueue(
            tasks, [this] { outcome += "done"; },
            [this](Task&, const std::exception& error) { outcome += error.what(); });
    }

    std::shared_ptr<ManualTask> first = std::make_shared<ManualTask>();
    std::shared_ptr<ManualTask> second = std::make_shared<ManualTask>();
    std::string outcome;
};

TEST_F(TaskQueueTest, EachTaskSeesWhatThoseBeforeItRegisteredAndAdvancesTheQueueOnce) {
    const auto queue = Run({first, std::make_shared<RegisterAndLoadServiceTask<Service>>(), second,
                            std::make_shared<UnregisterAndUnloadServiceTask<Service>>(),
                            std::make_shared<UnregisterAndUnloadServiceTask<Service>>()});
    first->Complete();
    // A repeated Complete must not move the queue past second. The task first was injected before
    // the service was registered and so found nothing.
    first->Complete();
    EXPECT_FALSE(first->Found);
    ASSERT_TRUE(second->Found);
    EXPECT_TRUE(second->Found->FoundItself);
    EXPECT_EQ(outcome, "");

    second->Complete();
    // The last task finds no service left to unregister, and the queue must still finish and be
    // freed.
    EXPECT_TRUE(second->Found->WasUnregisteredFirst);
    EXPECT_EQ(outcome, "done");
    EXPECT_TRUE(queue.expired());
}

TEST_F(TaskQueueTest, AFailureStopsTheQueueForGood) {
    Run({first, second});
    first->Fail(std::runtime_error("ouch"));
    first->Fail(std::runtime_error("again"));
    first->Complete();
    EXPECT_EQ(outcome, "ouch");
    EXPECT_EQ(second->Runs, 0);
}

TEST(SignalBusTest, ChangesWaitForTheOutermostDeliveryEvenIfItThrows) {
    SignalBus bus;
    std::string heard;
    // Subscribers are told apart by address, so the equal values do not matter.
    const int a = 0;
    const int b = 0;
    bus.Subscribe<int>(
        [&](int depth) {
            heard += 'a';
            if (depth > 0)
                return;
            // Neither change counts until the outer delivery ends, so both nested signals still
            // reach a, making "aaa". The throw ends the delivery, the changes take effect, and the
            // next signal reaches b alone.
            bus.UnSubscribeFromAll(&a);
            bus.Subscribe<int>([&](int) { heard += 'b'; }, &b);
            bus.FireSignal(1);
            bus.FireSignal(1);
            throw std::runtime_error("ouch");
        },
        &a);

    EXPECT_THROW(bus.FireSignal(0), std::runtime_error);
    bus.FireSignal(0);
    EXPECT_EQ(heard, "aaab");
    EXPECT_THROW(bus.Subscribe<int>([](int) {}, &b), std::invalid_argument);
}

} // namespace
