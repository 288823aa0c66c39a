/*
 * Drives behaviour trees tick by tick with leaves that answer from a script and record the calls
 * made on them. The answers of a tree are gathered into a string, so the place of a letter tells
 * the tick it came from. The blackboard is tested by itself, and the executor as a component that
 * builds, ticks and finally disposes of a tree.
 */
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "world/ai/tree/BehaviourTreeExecutor.h"
#include "world/ai/tree/CompositeTasks.h"
#include "world/ai/tree/DecoratorTasks.h"
#include "world/ai/tree/LeafTasks.h"

namespace {

using enum TaskStatus;
using namespace BehaviourTree;
using Root = ::BehaviourTree::BehaviourTree;

// Gives the answers of its script ('R', 'S' or 'F') in turn, and notes what is done to it.
class ScriptedTask final : public Task {
public:
    void Init() override { Calls += 'i'; }
    void Dispose() override { *Disposed += 1; }

    std::string Script;
    std::string Calls;
    // Shared, so that a test can keep the count and read it after the task is gone.
    std::shared_ptr<int> Disposed = std::make_shared<int>();

private:
    void Begin() override { Calls += 'b'; }
    TaskStatus Run() override {
        Calls += 'r';
        const char answer = Script.at(_next++);
        return answer == 'R' ? Running : answer == 'S' ? Success : Failure;
    }

    size_t _next = 0;
};

ScriptedTask& AddScripted(Task& parent, std::string script) {
    auto& task = parent.AddChild<ScriptedTask>();
    task.Script = std::move(script);
    return task;
}

// The letters are indexed by the value of TaskStatus and must stay in the order of its
// enumerators; Running, for instance, has the value 1 and gives 'R'.
std::string Tick(Task& task, size_t times) {
    std::string answers;
    while (answers.size() < times)
        answers += "IRSF"[static_cast<int>(task.UpdateTask())];
    return answers;
}

// Checks the answers of a node, and that each child is ticked exactly as often as its script is long.
template <typename Node>
void ExpectAnswers(const std::vector<std::string>& scripts, std::string_view answers) {
    Root tree;
    Task& node = tree.AddChild<Node>();
    std::vector<const ScriptedTask*> children;
    for (const std::string& script : scripts)
        children.push_back(&AddScripted(node, script));

    EXPECT_EQ(Tick(tree, answers.size()), answers);
    for (const ScriptedTask* child : children)
        EXPECT_EQ(std::ranges::count(child->Calls, 'r'), std::ssize(child->Script)) << child->Script;
}

using BehaviourTrees = EngineTest;

TEST_F(BehaviourTrees, CompositesAnswerForTheirChildren) {
    // A sequence resumes at its running child: tick 1 takes S and R, tick 2 only the second
    // child's F, and tick 3 starts over with S and S.
    ExpectAnswers<SequenceTask>({"SS", "RFS"}, "RFS");
    ExpectAnswers<SequenceTask>({}, "S");
    ExpectAnswers<NotSequenceTask>({"FF", "RSF"}, "RFS");
    // A selector asks from its first child again on every tick: R, then F and R, then F and F, and
    // at last S, which spares the second child.
    ExpectAnswers<SelectorTask>({"RFFS", "RF"}, "RRFS");
    ExpectAnswers<SelectorTask>({}, "F");
    ExpectAnswers<ParallelTask>({"FS", "SR"}, "RR");
    ExpectAnswers<InverterTask>({"SFR"}, "FSR");
    // With two children the inverter fails without ticking either, hence the empty scripts.
    ExpectAnswers<InverterTask>({"", ""}, "F");

    Root empty;
    EXPECT_EQ(empty.UpdateTask(), Failure);
}

TEST_F(BehaviourTrees, ANodeIsInitialisedOnceAndBegunWheneverItStartsAfresh) {
    Root tree;
    ScriptedTask& task = AddScripted(tree, "RSRS");
    Tick(tree, 3);
    EXPECT_EQ(task.Calls, "ibrrbr");
    task.Reset();
    Tick(tree, 1);
    // The first three ticks gave "ibrrbr", with a new begin after the success. Reset makes the
    // next tick initialise as well as begin, which adds "ibr".
    EXPECT_EQ(task.Calls, "ibrrbribr");
}

TEST_F(BehaviourTrees, AConditionGuardsExactlyOneChild) {
    Root tree;
    auto& guard = tree.AddChild<ConditionTask>();
    EXPECT_EQ(tree.UpdateTask(), Failure);

    bool open = false;
    guard.Condition = [&] { return open; };
    guard.OnConditionFailStatus = Running;
    EXPECT_THROW(tree.UpdateTask(), std::logic_error);

    AddScripted(guard, "S");
    // A closed guard answers without ticking its child, whose single answer is left for the open
    // tick.
    EXPECT_EQ(tree.UpdateTask(), Running);
    open = true;
    EXPECT_EQ(tree.UpdateTask(), Success);
}

TEST_F(BehaviourTrees, AWaitCountsGameTime) {
    Root tree;
    tree.AddChild<WaitTask>().Delay = 1.9f;
    std::string answers;
    // Each pass ticks first and then runs half a second at the new scale, so the ticks see game
    // times 0, 0.5, 1, 1, 1, 1.5, 2 and 2.5. The wait of 1.9 ends at the seventh, and the eighth
    // begins another.
    for (const float scale : {1, 1, 0, 0, 1, 1, 1, 1}) {
        answers += Tick(tree, 1);
        Time::SetScale(scale);
        RunSeconds(0.5);
    }
    EXPECT_EQ(answers, "RRRRRRSR");
    EXPECT_NEAR(tree.DeltaTime(), 0.5f, 0.001f);
}

struct Memory : IBlackboardData {
    int Value = 0;
};
struct LongMemory : Memory {};

TEST_F(BehaviourTrees, ABlackboardSharesOneRecordOfEachExactType) {
    Blackboard board;
    LongMemory given;
    // The record is filed under the type of the object itself, not that of the reference, and is
    // kept by address.
    board.Set(static_cast<Memory&>(given));
    EXPECT_EQ(&board.Get<LongMemory>(), &given);

    board.Get<Memory>().Value = 7;
    EXPECT_EQ(board.Get<Memory>().Value, 7);
    EXPECT_EQ(given.Value, 0);
}

class Executor final : public BehaviourTreeExecutor {
public:
    Memory Parameters;
    ScriptedTask* Leaf = nullptr;

private:
    void Initialize() override {}
    std::unique_ptr<Root> BuildBehaviourTree() override {
        auto tree = std::make_unique<Root>();
        Leaf = &AddScripted(tree->AddChild<ParallelTask>().AddChild<SelectorTask>(), "S");
        return tree;
    }
    Blackboard BuildBlackboard() override {
        Blackboard board;
        board.Set(Parameters);
        return board;
    }
};

TEST_F(BehaviourTrees, AnExecutorTicksOnlyWhenAskedAndDisposesOfEveryNode) {
    auto& executor = Scene::CreateObject("Brain").AddComponent<Executor>();
    executor.Init();
    RunFrames(2);
    executor.UpdateBT();

    EXPECT_EQ(executor.Leaf->Calls, "ibr");
    EXPECT_EQ(executor.Leaf->Tree().Executor, &executor);
    EXPECT_EQ(&executor.Leaf->Tree().Blackboard.Get<Memory>(), &executor.Parameters);

    // Copied out first, since the leaf goes with its executor.
    const std::shared_ptr<int> disposed = executor.Leaf->Disposed;
    DestroyImmediately(executor.Object());
    EXPECT_EQ(*disposed, 1);
}

} // namespace
