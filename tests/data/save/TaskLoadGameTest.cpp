/*
 * Runs the start-up task that loads the save and checks when it counts as complete. Both tests
 * create the component, inject it from a container and only then start it by hand, since DoStart
 * needs the injected service.
 */
#include <gtest/gtest.h>

#include "SaveServiceRig.h"
#include "data/save/TaskLoadGame.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

using namespace savetest;

TEST(TaskLoadGame, InitialisesLoadsAndCompletesOnTheLoadsOutcome) {
    struct Row {
        const char* name;
        int dataSaveTime;
        bool answerWithRecord;
    };
    // With a save time of 0 the task is complete right after DoStart, with no answer given. With
    // 5000 one remote request is pending, and the task completes only once the test has answered
    // it.
    for (const Row& row : {Row{"failed load", 0, false}, Row{"bucket copy", 5000, true}}) {
        ServiceRig rig;
        rig.user->data_save_time = row.dataSaveTime;
        platform::Engine engine;
        const auto task =
            engine.world().CreateGameObject("TaskLoadGame")->AddComponent<data::save::TaskLoadGame>();
        rig.container.Inject(task);
        task->DoStart();
        if (row.answerWithRecord) {
            EXPECT_FALSE(task->IsCompleted()) << row.name;
            ASSERT_EQ(rig.remote->requests.size(), 1u);
            rig.remote->requests[0].onLoaded(R"({"timestamp":5000})");
            EXPECT_EQ(rig.Model()->timestamp, 5000);
        }
        EXPECT_TRUE(task->IsCompleted()) << row.name;
    }
}

TEST(TaskLoadGame, WithoutASaveServiceCompletesRatherThanHoldingStartUp) {
    platform::Engine engine;
    platform::DiContainer empty;
    // Finalized with nothing bound, so injection finds no save service.
    empty.Finalize();
    const auto task =
        engine.world().CreateGameObject("TaskLoadGame")->AddComponent<data::save::TaskLoadGame>();
    platform::LogCapture log;
    empty.Inject(task);
    task->DoStart();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(log.Contains("#Save# TaskLoadGame has no save service; the game starts without a save."));
}
