// The shared actions that walk and teleport, run timed jobs, read the schedule, set the clock and show the
// day's end.
#include <gtest/gtest.h>

#include <functional>

#include "modules/people/PeopleTimedJobSubController.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/timedjobs/TimedJobsSystem.h"
#include "modules/zones/Secondary/ITimedJobDurationProvider.h"
#include "platform/log/LogCapture.h"
#include "salon/game/people/actions/PersonActionsRig.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/zones/VeskoZoneModel.h"

namespace personfsmtest {
namespace {

// Each test runs one or more shared actions in the state "Act" of a client's machine, ticks the
// client once per step and reads the state it lands in, which tells the event the action sent. Log
// captures and recording stubs show the rest: error lines, the durations asked for, the calls made
// on the clock. Jobs move only when a test ticks the jobs system, so job time and machine frames
// advance separately. The schedule tests bind their stub clock and schedule in the container
// before a client exists.
struct MovementCase {
    const char* name;
    const char* action;
    bool withZone;
    bool withEntry;
    const char* state;
    const char* logLine;  // the one error line, or none
};

TEST(MovementActionsTest, ZoneEntriesAreReachedOrTheExceptionEventIsSent) {
    const std::vector<MovementCase> cases = {
        {"walks to the entry", R"({"type": "GoToAssignedZoneEntry", "params": {"exceptionEvent": "ERROR"}})",
         true, true, "Finished", nullptr},
        {"teleports to the entry",
         R"({"type": "TeleportToAssignedZoneEntry", "params": {"exceptionEvent": "ERROR"}})", true, true,
         "Finished", nullptr},
        {"a zone without entry",
         R"({"type": "GoToAssignedZoneEntry", "params": {"exceptionEvent": "ERROR"}})", true, false, "Error",
         "Zone waiting has no entry point or queue"},
        {"no zone", R"({"type": "TeleportToAssignedZoneEntry", "params": {"exceptionEvent": "ERROR"}})",
         false, false, "Error", "People 1 has no zone associated"},
    };
    // A fresh rig for each case, so that no zone, position or destination carries over and the
    // client is people 1 in the expected line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersonActionsRig r;
        if (c.withEntry) {
            auto* view = dynamic_cast<VeskoZoneView*>(r.scene.waitingArea->View().Get());
            auto entry = r.scene.Object("WaitingEntry");
            entry->transform().SetPosition({6, 0, 2});
            view->hasEntryPoint = true;
            view->entryPoint = entry;
        }
        // The machine does nothing until its first tick, so the zone and the rotation set below
        // are in place before the action runs.
        const auto client = r.ClientRunning(c.action);
        if (c.withZone) PersonActionsRig::Associate(*client, r.scene.waitingArea);
        // Any rotation but the identity will do: the identity found after a teleport then proves
        // that the action turned the client.
        client->View()->SetRotation(platform::Quaternion{0, 1, 0, 0});
        platform::LogCapture log;
        // The sum of both counts makes a case fail on the other case's line too, and on either
        // line where none is expected.
        EXPECT_EQ(r.Step(*client), c.state);
        // (Walking itself logs here: the rig's people have no walk system.)
        EXPECT_EQ(log.Count("Zone waiting has no entry point or queue") +
                      log.Count("People 1 has no zone associated"),
                  c.logLine ? 1 : 0);
        if (c.logLine) {
            EXPECT_EQ(log.Count(c.logLine), 1);
        }
        // The "no zone" case also names a teleport but has no entry to land on, so it must count
        // as not teleported.
        const bool teleported = c.withEntry && std::string(c.action).find("Teleport") != std::string::npos;
        const platform::Vector3 entry{6, 0, 2};
        EXPECT_EQ(PersonActionsRig::Position(*client), teleported ? entry : platform::Vector3{});
        // Only a walk sets a destination. After a teleport the client's position is the entry, yet
        // its final point is still the origin.
        EXPECT_EQ(PersonActionsRig::Destination(*client),
                  c.withEntry && !teleported ? entry : platform::Vector3{});
        if (teleported) {
            EXPECT_EQ(client->View()->Rotation(), platform::Quaternion::Identity());
        }
    }
}

// With no city in the rig both actions log, but they end differently: the teleport still finishes,
// while the walk stays in "Act" because no arrival is ever sent.
TEST(MovementActionsTest, CityPointsWithoutACityAreReported) {
    struct Case {
        const char* action;
        const char* state;
        const char* line;
    };
    const Case cases[] = {
        {R"({"type": "TeleportToSpawnPoint"})", "Finished",
         "#People# The city offers no spawn point for people 1"},
        {R"({"type": "GoToDespawnPoint"})", "Act", "#People# The city offers no despawn point for people 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        PersonActionsRig r;
        const auto client = r.ClientRunning(c.action);
        platform::LogCapture log;
        EXPECT_EQ(r.Step(*client), c.state);
        EXPECT_EQ(log.Count(c.line), 1);
    }
}

TEST(MovementActionsTest, WalkTypeIsSetAndStoppingAndIdlingFinish) {
    PersonActionsRig r;
    // The text goes as it is into the machine's action list, so several entries joined by commas
    // run in the same state, and FINISHED leads on only when all three have ended.
    const auto client = r.ClientRunning(R"({"type": "SetWalkType", "params": {"walkType": "Run"}},
                                           {"type": "StopMoving"}, {"type": "SetIdle"})");
    EXPECT_EQ(r.Step(*client), "Finished");
    // Stopping and idling come after the walk type is set and must leave it as it is.
    EXPECT_EQ(client->View()->CurrentWalkType(), PeopleWalkType::Run);
}

// A real jobs system whose time the tests move by hand; ticking the client does not advance a job.
struct Jobs {
    std::shared_ptr<modules::timedjobs::TimedJobsSystem> system =
        std::make_shared<modules::timedjobs::TimedJobsSystem>(nullptr, nullptr);
    std::shared_ptr<modules::timedjobs::TimedJobController> Start(ClientController& client, float seconds) {
        auto job = system->Create(seconds, {}, client.TimedJob());
        client.TimedJob()->StartJob(job);
        return job;
    }
};

// The event is given as a variable here: "Done" holds the text "DONE", and that event leads to the
// state "Done".
TEST(JobActionsTest, WaitingForAJobSendsItsEventEveryFrameOnceTheJobHasFinished) {
    PersonActionsRig r;
    Jobs jobs;
    const auto client =
        r.ClientRunning(R"({"type": "WaitForJobFinish", "params": {"onFinishJobEvent": {"var": "Done"}}})");
    jobs.Start(*client, 2);
    EXPECT_EQ(r.Step(*client), "Act");
    // One of the job's two seconds has passed, so the client keeps waiting.
    jobs.system->Tick(1);
    EXPECT_EQ(r.Step(*client), "Act");
    // This brings the total to 2.5 seconds, past the job's 2.
    jobs.system->Tick(1.5f);
    EXPECT_EQ(r.Step(*client), "Done");

    // Without a job the event goes at once; a state that stays keeps hearing it.
    r.Root(ActMachine(R"({"type": "WaitForJobFinish", "params": {"onFinishJobEvent": "DONE"}})"));
    const auto idle = r.Client();
    // "Done" answers another DONE by moving to "DoneAgain", so standing in "Done" shows that the
    // event came just once in this tick.
    EXPECT_EQ(r.Step(*idle), "Done");
}

// Seconds per job type: 3 for every type; the types asked are kept.
struct Durations : modules::zones::Secondary::ITimedJobDurationProvider {
    std::vector<int> asked;
    float GetJobDuration(modules::zones::ZoneController&, int type) override {
        asked.push_back(type);
        return 3;
    }
};

TEST(JobActionsTest, AJobStartedInTheZoneIsWaitedForUntilItHasFinished) {
    PersonActionsRig r;
    Jobs jobs;
    const auto durations = std::make_shared<Durations>();
    modules::zones::ZoneServices services;
    services.settings = r.scene.settings;
    services.jobsSystem = jobs.system;
    services.jobDurationProvider = durations;
    // The chair is built by hand with sub-controllers made from the services above, because it
    // needs the jobs system and the duration stub to make a job. It is not one of the scene's own
    // zones, so the test also initializes and disposes it.
    const auto chair = std::make_shared<VeskoZoneController>(
        std::make_shared<VeskoZoneModel>("chair", r.scene.records->Add("B_CHAIR", "ChairCut")),
        r.scene.settings,
        std::make_shared<const modules::zones::ZoneSubControllerFactories>(
            modules::zones::MakeDefaultSubControllerFactories(services)),
        std::make_shared<const salon::rules::VeskoZoneServices>());
    chair->Initialize();
    // The order of the two actions matters: waiting without a job sends DONE at once, so the job
    // has to be started first.
    const auto client = r.ClientRunning(
        R"({"type": "StartJobInAssociatedZone", "params": {"jobType": "Style", "onJobErrorEvent": "ERROR"}},
           {"type": "WaitForJobFinish", "params": {"onFinishJobEvent": "DONE"}})");
    PersonActionsRig::Associate(*client, chair);
    EXPECT_EQ(r.Step(*client), "Act");
    const auto job = client->TimedJob()->CurrentJob;
    // Stops the test here if no job was made, since the next line reads through the pointer.
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->IsWorking());
    // One entry means that the duration was asked for once, with the job type named in the
    // action's parameters.
    EXPECT_EQ(durations->asked, (std::vector<int>{static_cast<int>(salon::rules::eJobType::Style)}));
    // The stub gives the job 3 seconds: after 2 it still runs, and the 1.5 added below make 3.5
    // and finish it.
    jobs.system->Tick(2);
    EXPECT_EQ(r.Step(*client), "Act");
    jobs.system->Tick(1.5f);
    EXPECT_EQ(r.Step(*client), "Done");
    chair->Dispose();
}

// Both failures send the same event. Only the zone that makes no job has its log line checked; for
// the client without a zone the log is left out of the test.
TEST(JobActionsTest, AJobThatCannotStartSendsTheErrorEvent) {
    struct Case {
        const char* name;
        bool withZone;
        const char* line;
    };
    const Case cases[] = {
        {"no zone", false, nullptr},
        {"a zone without jobs", true, "#People# Zone waiting made no job for people 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersonActionsRig r;
        const auto client = r.ClientRunning(
            R"({"type": "StartJobInAssociatedZone", "params": {"jobType": "Style", "onJobErrorEvent": "ERROR"}})");
        if (c.withZone) PersonActionsRig::Associate(*client, r.scene.waitingArea);
        platform::LogCapture log;
        EXPECT_EQ(r.Step(*client), "Error");
        if (c.line) {
            EXPECT_EQ(log.Count(c.line), 1);
        }
        // A failed start must leave no half-made job on the client.
        EXPECT_EQ(client->TimedJob()->CurrentJob, nullptr);
    }
}

// Records the calls that change the clock, in order, and answers a time that only the test sets:
// SetGameTime is noted but does not alter what GameTime returns.
struct Clock : modules::time::Primary::ITimeService {
    int RealTime() const override { return 0; }
    int GameTime() const override { return game; }
    // The delta is cut to a whole number in the record, so 0.5 would read "Tick 0" as well.
    void Tick(float delta) override { calls.push_back("Tick " + std::to_string(static_cast<int>(delta))); }
    void SetGameTime(int time) override { calls.push_back("SetGameTime " + std::to_string(time)); }
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
    // Times are written as hours and minutes in one number: 800 is 8:00.
    int game = 800;
    std::vector<std::string> calls;
};

// "open" from 900 to 2100.
struct Schedules : modules::schedule::Primary::IScheduleService {
    void Initialize(const std::vector<int>&) override {}
    void Dispose() override {}
    void OnGameMinuteElapsed(int) override {}
    void OnGameHourElapsed(int) override {}
    void OnGameDayElapsed(int) override {}
    // Goes through the longer form with no delays, so that "asked" is filled whichever form the
    // action calls.
    bool IsScheduleEventActive(const std::string& type, int time) const override {
        return IsScheduleEventActive(type, time, 0, 0);
    }
    bool IsScheduleEventActive(const std::string& type, int time, int pre, int post) const override {
        asked = type + " " + std::to_string(time) + " " + std::to_string(pre) + " " + std::to_string(post);
        // The opening time counts and the closing time does not: 900 is active and 2100 is not.
        // With a pre of 130 the lower bound is 900 - 130 = 770, so 800 is active.
        return type == "open" && 900 - pre <= time && time < 2100 + post;
    }
    std::shared_ptr<modules::schedule::ScheduleModel> GetScheduleModel(const std::string&) const override {
        return nullptr;
    }
    const Entries& ScheduleEntries() const override { return entries; }
    Entries entries;
    // Mutable because the query that fills it is const.
    mutable std::string asked;
};

// Keeps its own pointers to both stubs, so a test can set the time and read the calls on the very
// objects the actions resolve.
struct ScheduleRig : PersonActionsRig {
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<Schedules> schedules = std::make_shared<Schedules>();
    ScheduleRig() {
        container->Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
        container->Bind<modules::schedule::Primary::IScheduleService>().FromInstance(
            std::shared_ptr<modules::schedule::Primary::IScheduleService>(schedules));
    }
};

// The variable "Delay" holds 90 minutes, which is 1 hour 30 and is passed on as 130. Without
// withCustomDelay the delay is ignored, even when one is given.
TEST(ScheduleActionsTest, ScheduleTestOpensEarlyByTheDelayReadAsATimeOfDay) {
    struct Case {
        const char* params;
        int time;
        const char* state;
        const char* asked;
    };
    const Case cases[] = {
        {R"("schedule": "open")", 800, "No", "open 800 0 0"},
        {R"("schedule": "open")", 900, "Yes", "open 900 0 0"},
        // 90 minutes read as 1:30: from 7:30 on.
        {R"("schedule": "open", "withCustomDelay": true, "customDelay": {"var": "Delay"})", 800, "Yes",
         "open 800 130 0"},
        {R"("schedule": "open", "customDelay": {"var": "Delay"})", 800, "No", "open 800 0 0"},
        {R"("schedule": "closed")", 1000, "No", "closed 1000 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        ScheduleRig r;
        r.clock->game = c.time;
        const auto client = r.ClientRunning(std::string(R"({"type": "IsScheduleEventActive", "params": {)") +
                                            c.params + R"(, "YesEvent": "YES", "NoEvent": "NO"}})");
        EXPECT_EQ(r.Step(*client), c.state);
        // Checks the numbers handed over as well as the answer: the delay belongs in the pre
        // argument and post stays 0.
        EXPECT_EQ(r.schedules->asked, c.asked);
    }
}

TEST(ScheduleActionsTest, SettingTheClockTicksItOnceSoItsListenersSeeTheNewTime) {
    ScheduleRig r;
    const auto client = r.ClientRunning(R"({"type": "SetGameTime", "params": {"gameTime": 2130}})");
    EXPECT_EQ(r.Step(*client), "Finished");
    // The order counts: a tick before the new time is set would show listeners the old one. The
    // tick's delta is 0, so it adds no time of its own.
    EXPECT_EQ(r.clock->calls, (std::vector<std::string>{"SetGameTime 2130", "Tick 0"}));
}

TEST(FlowActionsTest, TheDaysSummaryEndsAtOnceAndGameplayWithoutAGameRootIsReported) {
    PersonActionsRig r;
    const auto client =
        r.ClientRunning(R"({"type": "ShowFinancialSummaryScreen", "params": {"onMenuHideEvent": "DONE"}})");
    EXPECT_EQ(r.Step(*client), "Done");

    // Without a GameSystem in the container both actions log one line and still finish, so the
    // machine is not held up.
    for (const char* action : {"PauseGameplay", "ResumeGameplay"}) {
        const auto pausing = r.ClientRunning(std::string(R"({"type": ")") + action + R"("})");
        platform::LogCapture log;
        EXPECT_EQ(r.Step(*pausing), "Finished");
        EXPECT_EQ(log.Count("#People# " + std::string(action) + " has no game root; gameplay stays as it is"),
                  1);
    }
}

TEST(FlowActionsTest, GameplayPausesAndResumesOnTheGameRoot) {
    PersonActionsRig r;
    const auto game = r.scene.Object("GameSystem")->AddComponent<salon::game::root::GameSystem>();
    r.container->Bind<salon::game::root::GameSystem>().FromInstance(game);
    const auto pausing = r.ClientRunning(R"({"type": "PauseGameplay"})");
    // Gameplay is set running first; otherwise the check for false below could pass without the
    // pause having done anything.
    game->ResumeGameplay();
    EXPECT_EQ(r.Step(*pausing), "Finished");
    EXPECT_FALSE(game->IsGameplayRunning);
    // A second client with a new machine; the game is still paused from the first, so the resume
    // has something to change.
    const auto resuming = r.ClientRunning(R"({"type": "ResumeGameplay"})");
    EXPECT_EQ(r.Step(*resuming), "Finished");
    EXPECT_TRUE(game->IsGameplayRunning);
}

}  // namespace
}  // namespace personfsmtest
