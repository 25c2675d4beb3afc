/*
 * Checks how a TaskManager starts, polls and stops a list of tasks, using recording tasks whose
 * trace shows the order of events. StartTasks walks the list and starts what is ready; after that,
 * waiting tasks and the boot check advance when the engine is stepped. The default polling
 * interval is 0.016 s, so one step of 0.02 s is enough for a check. The fixture also collects
 * loading start and end messages from the shared bus, which give the times and the number of
 * completed boots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/kernel/KernelTestSupport.h"
#include "core/kernel/LoadingEndEvent.h"
#include "core/kernel/LoadingStartEvent.h"
#include "core/kernel/TaskCacheable.h"
#include "core/kernel/TaskManager.h"

namespace core::kernel {
namespace {

using testing::RecordingTask;
using testing::TaskRig;
using Strings = std::vector<std::string>;

class TaskManagerTest : public ::testing::Test, protected TaskRig {
  protected:
    std::vector<LoadingStartEvent> starts;
    std::vector<LoadingEndEvent> ends;
    messaging::MessageHandler<LoadingStartEvent> onStart{
        [this](const LoadingStartEvent& e) { starts.push_back(e); }};
    messaging::MessageHandler<LoadingEndEvent> onEnd{[this](const LoadingEndEvent& e) { ends.push_back(e); }};

    // Declared after the handlers, so the subscriptions are destroyed before them, and both go
    // before the bus in the TaskRig base.
    platform::Subscription startSubscription;
    platform::Subscription endSubscription;

    void SetUp() override {
        startSubscription = bus->Subscribe<LoadingStartEvent>(onStart);
        endSubscription = bus->Subscribe<LoadingEndEvent>(onEnd);
    }
};

TEST_F(TaskManagerTest, BootCompletesOneIntervalAfterStart) {
    const auto manager = NewManager("Boot");
    NewTask("A", manager);
    engine.Step(0.25f);  // the manager's start time is not the clock's origin
    manager->StartTasks();
    EXPECT_FALSE(manager->bootCompleted()) << "boot never completes in the frame of StartTasks";
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FLOAT_EQ(starts[0].startTime, 0.25f);

    engine.Step(0.01f);
    EXPECT_FALSE(manager->bootCompleted()) << "0.01 s is less than one polling interval";
    // The two steps add up to 0.02 s, past the 0.016 s interval, so boot ends at 0.25 + 0.02 =
    // 0.27.
    engine.Step(0.01f);
    EXPECT_TRUE(manager->bootCompleted());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].endTime, 0.27f, 1e-6);
    EXPECT_NEAR(ends[0].delta, 0.02f, 1e-6);
    EXPECT_EQ(ends[0].scene, engine.scenes().activeSceneName());
}

TEST_F(TaskManagerTest, ManagerWithoutBootTasksCompletesAtItsFirstCheck) {
    // Has to come before NewManager, which hands the current pointer to the manager. Even with an
    // interval of zero the check waits for the next frame.
    settings = std::make_shared<TaskManagerSettings>(0.0f, false);
    const auto manager = NewManager("Empty");
    manager->StartTasks();
    EXPECT_FALSE(manager->bootCompleted());
    engine.Step(0.0f);
    EXPECT_TRUE(manager->bootCompleted());
}

TEST_F(TaskManagerTest, ReadyTasksStartInsideTheStartLoopInListOrder) {
    const auto manager = NewManager("Boot");
    const auto a = NewTask("A", manager);
    const auto b = NewTask("B", manager);
    const auto c = NewTask("C", manager);
    const auto d = NewTask("D", manager);
    b->dependencies.emplace_back(d);        // listed later: not complete yet when B is reached
    c->dependencies.emplace_back(a);        // listed earlier and completed in its DoStart
    d->dependencies.emplace_back(nullptr);  // an empty entry counts as completed
    // A completes in its start, so C is ready when the loop reaches it, while B finds D unfinished
    // and waits. D completes at the end of the loop, and the next step releases B.
    manager->StartTasks();
    EXPECT_EQ(Only("start"), (Strings{"A", "C", "D"}));
    engine.Step(0.02f);
    EXPECT_EQ(Only("start"), (Strings{"A", "C", "D", "B"}));
}

TEST_F(TaskManagerTest, DontRunAgainCompletesThroughTheVirtualCompleteWithoutDoStart) {
    const auto manager = NewManager("Boot");
    const auto skipped = NewTask("Skipped", manager);
    skipped->dontRunAgain = true;
    manager->StartTasks();
    EXPECT_TRUE(Only("start").empty());
    // The entry is written by RecordingTask's override, so it proves that the skip goes through
    // the virtual call.
    EXPECT_EQ(Only("complete"), Strings{"Skipped"});
    EXPECT_TRUE(skipped->IsCompleted());
    EXPECT_FLOAT_EQ(skipped->Progress(), 1.0f);
}

TEST_F(TaskManagerTest, UnfinishedBootTaskHoldsBootWhileNonBootTasksDoNot) {
    const auto manager = NewManager("Boot");
    const auto slow = NewTask("Slow", manager);
    slow->completeOnStart = false;
    const auto background = NewTask("Background", manager, false);
    background->completeOnStart = false;
    manager->StartTasks();
    // Five steps make 0.1 s, several polling intervals, so boot is held by Slow and not by a check
    // still to come.
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    EXPECT_FALSE(manager->bootCompleted());
    EXPECT_TRUE(ends.empty());
    slow->Complete();
    engine.Step(0.02f);
    EXPECT_TRUE(manager->bootCompleted());
    EXPECT_FALSE(background->IsCompleted());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TaskManagerTest, GetBootProgressSumsBootWeights) {
    const auto manager = NewManager("Boot");
    EXPECT_EQ(manager->GetBootProgress(), 0.0f) << "no boot task";
    const auto light = NewTask("Light", manager);
    const auto heavy = NewTask("Heavy", manager);
    const auto other = NewTask("Other", manager, false);
    light->SetMaxProgress(1.0f);
    heavy->SetMaxProgress(3.0f);
    EXPECT_EQ(manager->GetBootProgress(), 0.0f) << "no progress yet";
    heavy->Complete();
    other->Complete();  // not a boot task: not counted
    // Heavy's finished 3 over the boot total of 1 + 3 gives 0.75.
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), 0.75f);
}

TEST_F(TaskManagerTest, SecondRunResetsInListOrderSoAnEarlierDependantMayStartAtOnce) {
    const auto manager = NewManager("Boot");
    const auto dependant = NewTask("Dependant", manager);
    const auto dependency = NewTask("Dependency", manager);
    dependency->completeOnStart = false;
    dependant->dependencies.emplace_back(dependency);
    manager->StartTasks();
    dependency->Complete();
    engine.Step(0.02f);
    ASSERT_TRUE(dependant->IsCompleted());

    trace.clear();
    // Each task is reset and started in turn. Resetting the whole list first would leave Dependant
    // waiting, and Dependency alone would start.
    manager->StartTasks();
    // Dependant is reset first and still sees Dependency completed from the first run.
    EXPECT_EQ(Only("start"), (Strings{"Dependant", "Dependency"}));
}

TEST_F(TaskManagerTest, RestartRunReportsItsOwnDuration) {
    const auto manager = NewManager("Boot");
    NewTask("A", manager);
    manager->StartTasks();
    // This step ends the first run; the next one just lets time pass. With a start time kept from
    // the first run, the second duration would be 1.75 s and not 0.25 s.
    engine.Step(0.5f);
    engine.Step(1.0f);
    manager->StartTasks();  // real time is now 1.5
    engine.Step(0.25f);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FLOAT_EQ(ends[1].delta, 0.25f);
    EXPECT_FLOAT_EQ(ends[1].endTime, 1.75f);
}

TEST_F(TaskManagerTest, RestartLeavesNoSecondBootCheckBehind) {
    const auto manager = NewManager("Boot");
    NewTask("A", manager);
    manager->StartTasks();
    // Called while the first run's boot check is still pending. If that check survived, two end
    // messages would arrive.
    manager->StartTasks();
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TaskManagerTest, StopTasksResetsTasksAndKeepsBootCompleted) {
    const auto manager = NewManager("Boot");
    const auto done = NewTask("Done", manager);
    const auto waiting = NewTask("Waiting", manager, false);
    const auto never = NewTask("Never", manager, false);
    never->completeOnStart = false;
    // Never stays unfinished, so Waiting is still held by its dependency when StopTasks runs. It
    // gets a stop entry although it has not started.
    waiting->dependencies.emplace_back(never);
    manager->StartTasks();
    engine.Step(0.02f);
    ASSERT_TRUE(manager->bootCompleted());

    trace.clear();
    manager->StopTasks();
    EXPECT_TRUE(manager->bootCompleted());
    EXPECT_FALSE(done->IsCompleted());
    EXPECT_EQ(done->Progress(), 0.0f);
    EXPECT_EQ(Only("stop"), (Strings{"Done", "Waiting", "Never"}));
    EXPECT_EQ(waiting->runningRoutineCount(), 0u) << "the dependency wait is cancelled";
    // Meets the dependency that held Waiting; a wait left alive would start it on the next step.
    never->Complete();
    engine.Step(0.02f);
    EXPECT_TRUE(Only("start").empty());
}

TEST_F(TaskManagerTest, TaskContainerGathersTasksOfActiveObjectsDepthFirst) {
    const auto manager = NewManager("Boot");
    const auto root = engine.world().CreateGameObject("Graph");
    manager->taskContainer = root;
    // Created without a manager, so the list stays empty until StartTasks fills it from the
    // container. Nested sits under First and starts before Last, which shows that children come
    // before the next sibling.
    const auto first = NewTask("First", nullptr, true, root);
    const auto nested = NewTask("Nested", nullptr, true, first->gameObject());
    const auto hidden = NewTask("Hidden", nullptr, true, root);
    NewTask("Last", nullptr, true, root);
    hidden->gameObject()->SetActive(false);
    (void)nested;
    manager->StartTasks();
    EXPECT_EQ(Only("start"), (Strings{"First", "Nested", "Last"}));
    ASSERT_EQ(manager->tasks.size(), 3u);
    EXPECT_EQ(first->taskManager(), manager);
}

TEST_F(TaskManagerTest, CacheableTaskCompletesAtOnceAfterItsFirstCompletion) {
    struct Counting : platform::Cloneable<Counting, TaskCacheable> {
        int runs = 0;
        void DoStartCache() override {
            ++runs;
            Complete();
        }
    };
    const auto manager = NewManager("Boot");
    const auto task = engine.world().CreateGameObject("Cached")->AddComponent<Counting>();
    task->SetSettings(settings);
    manager->tasks.emplace_back(task);
    manager->StartTasks();
    manager->StartTasks();
    // The second run resets the task and completes it again without calling DoStartCache, so the
    // count stays at 1.
    EXPECT_EQ(task->runs, 1);
    EXPECT_TRUE(task->alreadyCompleted);
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(TaskManagerTest, CopiedGraphRunsOnItsOwnTasks) {
    const auto graph = engine.world().CreateGameObject("Graph");
    const auto manager = NewManager("Manager", graph);
    const auto first = NewTask("First", manager, true, graph);
    const auto second = NewTask("Second", manager, true, graph);
    second->dependencies.emplace_back(first);

    // The manager and both tasks lie under Graph, so their references to one another are
    // redirected to the copies. A dependency left on the original First would make the copied
    // Second wait for a task outside its own graph.
    const auto copy = engine.world().Instantiate(*graph);
    ASSERT_NE(copy, nullptr);
    const auto copiedManager = copy->GetComponentInChildren<TaskManager>();
    ASSERT_EQ(copiedManager->tasks.size(), 2u);
    const auto copiedSecond = copiedManager->tasks[1].Get();
    ASSERT_NE(copiedSecond, nullptr);
    EXPECT_NE(copiedSecond, second);
    EXPECT_EQ(copiedSecond->dependencies[0].Get(), copiedManager->tasks[0].Get());
    EXPECT_NE(copiedSecond->dependencies[0].Get(), first);
}

}  // namespace
}  // namespace core::kernel
