/*
 * Runs tasks through the shared TaskRig and checks when they start, what they log and how their
 * dependencies are edited. A manager starts its tasks, each one waits until its dependencies are
 * complete, and the waiting is polled once per engine step. The exact log text and its order are
 * part of the checked behaviour, so rewording a message or moving a log call breaks these tests.
 * Run and wait messages depend on the task log setting, while the messages for editing
 * dependencies do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kernel/KernelTestSupport.h"
#include "core/kernel/Task.h"
#include "platform/log/LogCapture.h"

namespace core::kernel {
namespace {

using testing::TaskRig;
using Strings = std::vector<std::string>;

// Keeps the messages that start with "#Tasks", which covers both the "#Tasks#" and "#Tasks
// Editor#" prefixes, so that unrelated engine or manager output cannot disturb an exact
// comparison.
std::vector<std::string> TaskLines(const platform::LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& entry : capture.Entries()) {
        if (entry.message.rfind("#Tasks", 0) == 0) lines.push_back(entry.message);
    }
    return lines;
}

class TaskTest : public ::testing::Test, protected TaskRig {};

TEST_F(TaskTest, TaskLogLinesFollowTheRunExactly) {
    settings->SetEnableTaskLogs(true);
    const auto manager = NewManager("Boot");
    NewTask("A", manager);
    const auto b = NewTask("B", manager);
    const auto c = NewTask("C", manager, false);
    // C must stay open after it starts, otherwise B would find its dependency complete on the next
    // poll and the waiting lines would not appear in full.
    c->completeOnStart = false;
    // B is started before C although it depends on it, so the expected lines show B blocked first
    // and C starting afterwards.
    b->dependencies.emplace_back(c);

    // Moves the clock off zero before anything starts, so that start times and total durations
    // differ. B later starts at 1 but reports a total of 0.5, because the total counts from the
    // start at 0.5. Halves and quarters are exact in binary, which keeps the printed numbers
    // short.
    engine.Step(0.5f);
    platform::LogCapture capture;
    manager->StartTasks();  // real time 0.5
    engine.Step(0.25f);     // B polls again: names its dependency, but says "can't start" only once
    // Completing C does not start B by itself. B notices on its next poll, one step later, which
    // is why C ends at 0.75 and B starts at 1.
    c->Complete();          // real time 0.75
    engine.Step(0.25f);     // B starts at 1

    EXPECT_EQ(TaskLines(capture),
              (Strings{
                  "#Tasks# Task A is now waiting for its dependencies to complete.",
                  "#Tasks# Dependencies for task A have completed and now can start.",
                  "#Tasks# A started at 0.5",
                  "#Tasks# A completed. Start: 0.5 Duration:0 IsBoot: True Total duration: 0",
                  "#Tasks# Task B is now waiting for its dependencies to complete.",
                  "#Tasks# Task C has not yet finished, and is a dependency for task B",
                  "#Tasks# Task B can't start because some dependencies have not completed.",
                  "#Tasks# Task C is now waiting for its dependencies to complete.",
                  "#Tasks# Dependencies for task C have completed and now can start.",
                  "#Tasks# C started at 0.5",
                  "#Tasks# Task C has not yet finished, and is a dependency for task B",
                  "#Tasks# C completed. Start: 0.5 Duration:0.25 IsBoot: False Total duration: 0.25",
                  "#Tasks# Dependencies for task B have completed and now can start.",
                  "#Tasks# B started at 1",
                  "#Tasks# B completed. Start: 1 Duration:0 IsBoot: True Total duration: 0.5",
              }));
}

TEST_F(TaskTest, TaskLogsOffWritesNothing) {
    const auto manager = NewManager("Boot");
    const auto a = NewTask("A", manager);
    // The dependency is there so that the waiting path is exercised too, not just start and
    // completion.
    a->dependencies.emplace_back(NewTask("B", nullptr));
    platform::LogCapture capture;
    manager->StartTasks();
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(TaskTest, OnlyTheFirstUnfinishedDependencyIsNamed) {
    settings->SetEnableTaskLogs(true);
    const auto task = NewTask("T", nullptr);
    const auto done = NewTask("Done", nullptr);
    done->Complete();
    const auto first = NewTask("First", nullptr);
    const auto second = NewTask("Second", nullptr);
    platform::LogCapture capture;
    // The check stops at the first open entry: Done is passed over, First is logged, and Second is
    // never reached although it is unfinished as well.
    EXPECT_FALSE(task->HasAllDependenciesCompleted({done, first, second}));
    EXPECT_EQ(capture.Messages(),
              Strings{"#Tasks# Task First has not yet finished, and is a dependency for task T"});
    EXPECT_TRUE(task->HasAllDependenciesCompleted({}));
    // An empty list counts as complete, and a null entry does not block, so a dependency that has
    // gone away cannot hold a task back forever.
    EXPECT_TRUE(task->HasAllDependenciesCompleted({done, nullptr}));
}

TEST_F(TaskTest, AddAndRemoveDependencyLogEvenWithTaskLogsOff) {
    const auto task = NewTask("T", nullptr);
    const auto other = NewTask("O", nullptr);
    platform::LogCapture capture;
    EXPECT_TRUE(task->AddDependency(other));
    // A duplicate is refused with false and a warning, and the list is left as it was.
    EXPECT_FALSE(task->AddDependency(other));
    EXPECT_TRUE(task->HasDependency(other));
    EXPECT_TRUE(task->RemoveDependency(other));
    EXPECT_FALSE(task->RemoveDependency(other));
    EXPECT_TRUE(task->dependencies.empty());
    EXPECT_EQ(capture.Messages(),
              (Strings{
                  "#Tasks# Task T now depends on O",
                  "#Tasks Editor# Task T already depends on O. Ignoring dependency addition",
                  "#Tasks# Task T no longer depends on O",
                  "#Tasks Editor# Task T does not depend on O. Ignoring remove.",
              }));
    // The two warnings are the refused addition and the refused removal. The two successful edits
    // are logged at another level.
    EXPECT_EQ(capture.Count(platform::LogType::Warning), 2);
}

TEST_F(TaskTest, RemoveDependencyDropsEveryEqualEntry) {
    const auto task = NewTask("T", nullptr);
    const auto other = NewTask("O", nullptr);
    const auto keep = NewTask("K", nullptr);
    // The list is assigned directly because AddDependency would refuse the second copy of O.
    // Removal must clear both copies, leaving K alone, or the task would still wait for O.
    task->dependencies = {other, keep, other};
    EXPECT_TRUE(task->RemoveDependency(other));
    ASSERT_EQ(task->dependencies.size(), 1u);
    EXPECT_EQ(task->dependencies[0].Get(), keep);
}

TEST_F(TaskTest, WaitDependenciesResetsACompletedTaskAndCancelsItsWork) {
    const auto task = NewTask("T", nullptr);
    task->completeOnStart = false;
    const auto blocker = NewTask("Blocker", nullptr);
    blocker->completeOnStart = false;
    task->Complete();
    // The unfinished blocker keeps the task inside its wait, so the reset state can be observed
    // before the task gets a chance to start and complete again.
    task->dependencies.emplace_back(blocker);
    task->WaitDependencies();
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(task->Progress(), 0.0f);
    // Waiting again first stops the earlier run, recorded as one "stop" for T, and then leaves a
    // single routine running, the one that polls the dependencies. StopTask ends that one too.
    EXPECT_EQ(Only("stop"), Strings{"T"});
    EXPECT_EQ(task->runningRoutineCount(), 1u);
    task->StopTask();
    EXPECT_EQ(task->runningRoutineCount(), 0u);
}

}  // namespace
}  // namespace core::kernel
