/*
 * Feeds a TimedJobsSystem with hand-made ticks and compares the strings that its jobs' effects,
 * views and listeners append to one shared list. Because the three kinds of receiver write to the
 * same list, one expected vector checks both which callbacks ran and their order. A test creates
 * jobs through the system, starts them or loads a saved record, then calls Tick with a delta in
 * seconds and looks at the list, the job and the registry. Many tests clear the list after the
 * start, so that what they compare comes from the ticks alone. Later tests change the registry
 * from inside callbacks, and save, load and run very long jobs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/timedjobs/TimedJobControllerDefaultFactory.h"
#include "modules/timedjobs/TimedJobModelDefaultFactory.h"
#include "modules/timedjobs/TimedJobsSystem.h"

namespace modules::timedjobs {
namespace {

using Lines = std::vector<std::string>;

// Writes one line per callback, such as "started 1", and can then run a test's own code from
// inside the finish callback. The line goes in before the hook runs, so whatever the hook causes
// is recorded after it.
struct RecordingListener : Secondary::ITimedJobEventsListener {
    explicit RecordingListener(Lines& lines_) : lines(lines_) {}
    void OnJobStarted(TimedJobController& job) override { Note("started", job); }
    void OnJobProgress(TimedJobController& job) override { Note("progress", job); }
    void OnJobFinished(TimedJobController& job) override {
        Note("finished", job);
        // The hook is optional: calling an empty std::function would throw std::bad_function_call.
        if (onFinished) onFinished(job);
    }
    void Note(const char* what, TimedJobController& job) {
        lines.push_back(std::string(what) + " " + std::to_string(job.Id()));
    }
    // A reference, not a copy: the list belongs to the test and has to outlive every object that
    // records into it.
    Lines& lines;
    std::function<void(TimedJobController&)> onFinished;
};

struct RecordingEffect : Secondary::ITimedJobEffect {
    explicit RecordingEffect(Lines& lines_) : lines(lines_) {}
    void MergeEffect(ITimedJobEffect&) override {}
    void Start() override { lines.push_back("effect start"); }
    // std::to_string writes six decimals, so 0.25 becomes "0.250000" and is cut to "0.25". The
    // text is cut, not rounded: 0.999 would read "0.99".
    void Apply(float p) override { lines.push_back("effect " + std::to_string(p).substr(0, 4)); }
    void Finish() override { lines.push_back("effect finish"); }
    Lines& lines;
};

struct RecordingView : Secondary::ITimedJobView {
    explicit RecordingView(Lines& lines_) : lines(lines_) {}
    platform::Vector3 Position() const override { return {}; }
    void SetPosition(platform::Vector3) override {}
    void ShowStart() override { lines.push_back("view start"); }
    void ShowProgress(float p) override { lines.push_back("view " + std::to_string(p).substr(0, 4)); }
    void ShowFinish() override { lines.push_back("view finish"); }
    Lines& lines;
};

struct Factor : Secondary::ITimedJobSpeedFactorService {
    explicit Factor(float f) : factor(f) {}
    float GetSpeedFactor() override { return factor; }
    float factor;
};

// The members are in the order they depend on each other: the listener binds a reference to lines,
// so lines is built first. Destruction runs backwards, so the system goes before the listener and
// the list. Each rig has a new system whose ids start at 1, which is why tests can name jobs by
// literal ids.
struct Rig {
    Lines lines;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>(lines);
    TimedJobsSystem system{std::make_shared<TimedJobModelDefaultFactory>(),
                           std::make_shared<TimedJobControllerDefaultFactory>()};

    void Ticks(int count, float delta) {
        for (int i = 0; i < count; ++i) system.Tick(delta);
    }
};

TEST(TimedJobsSystemTest, SpeedFactorTwoFinishesATenSecondJobAfterFiveSecondsWithoutAFinalProgress) {
    Rig rig;
    // At factor 2 each one-second tick adds two seconds of work: four ticks give 8 of 10, the 0.8
    // checked below, and the fifth reaches 10.
    const auto job = rig.system.CreateWithSpeedFactor(10, {std::make_shared<RecordingEffect>(rig.lines)},
                                                      std::make_shared<Factor>(2.0f), rig.listener);
    ASSERT_TRUE(job);
    job->BindView(std::make_shared<RecordingView>(rig.lines));
    job->Start();
    rig.Ticks(4, 1.0f);
    EXPECT_TRUE(job->IsWorking());
    EXPECT_FLOAT_EQ(job->Progress(), 0.8f);
    rig.lines.clear();
    rig.system.Tick(1.0f);
    // The tick that completes the job reports only the finish: there is no "effect 1.00", "view
    // 1.00" or "progress 1" before it.
    EXPECT_EQ(rig.lines, (Lines{"effect finish", "view finish", "finished 1"}));
    EXPECT_TRUE(job->IsFinished());
    EXPECT_FALSE(job->IsWorking());
    // The finished job has left the registry by the end of the same tick, while the pointer held
    // by the test still answers.
    EXPECT_EQ(rig.system.Find(1), nullptr);
}

TEST(TimedJobsSystemTest, StartAndProgressDriveEffectsViewThenListener) {
    Rig rig;
    const auto job = rig.system.Create(4, {std::make_shared<RecordingEffect>(rig.lines)}, rig.listener);
    job->BindView(std::make_shared<RecordingView>(rig.lines));  // idle: no start shown yet
    EXPECT_TRUE(rig.lines.empty());
    job->Start();
    rig.system.Tick(1.0f);
    // One second of four gives 0.25. Starting and progressing keep the same order: effects, then
    // the view, then the listener.
    EXPECT_EQ(rig.lines,
              (Lines{"effect start", "view start", "started 1", "effect 0.25", "view 0.25", "progress 1"}));

    rig.lines.clear();
    job->BindView(std::make_shared<RecordingView>(rig.lines));  // a working job shows its start at once
    EXPECT_EQ(rig.lines, (Lines{"view start"}));
}

// One tick of each kind of job: the plain one (factor 1, nothing to show) and each thing that takes it off
// that path.
TEST(TimedJobsSystemTest, EachKindOfJobTicksItsEffectsViewAndListenerInOrder) {
    struct Row {
        const char* name;
        bool effect;
        int view;      // 0: none, 1: bound, 2: bound and then unbound
        float factor;  // 0: no speed-factor service
        Lines tick;
    };
    // Every job lasts 4 seconds and gets one tick of 1 second. Without a service the step is 1 / 4
    // = 0.25, and with factor 2 it is 2 / 4 = 0.50.
    const std::vector<Row> rows = {
        {"plain", false, 0, 0, {"progress 1"}},
        {"effects only", true, 0, 0, {"effect 0.25", "progress 1"}},
        {"view only", false, 1, 0, {"view 0.25", "progress 1"}},
        {"effects and view", true, 1, 0, {"effect 0.25", "view 0.25", "progress 1"}},
        {"view unbound", false, 2, 0, {"progress 1"}},
        {"effects, view unbound", true, 2, 0, {"effect 0.25", "progress 1"}},
        {"speed factor", false, 0, 2, {"progress 1"}},
        {"speed factor and effects", true, 0, 2, {"effect 0.50", "progress 1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        TimedJobEffects effects;
        if (row.effect) effects.push_back(std::make_shared<RecordingEffect>(rig.lines));
        // A null service is a valid argument: the job then runs at factor 1.
        const auto job = rig.system.CreateWithSpeedFactor(
            4, effects, row.factor > 0 ? std::make_shared<Factor>(row.factor) : nullptr, rig.listener);
        if (row.view > 0) job->BindView(std::make_shared<RecordingView>(rig.lines));
        if (row.view > 1) job->UnbindView();
        job->Start();
        // Drops the lines of the start, so that the row's expectation covers the tick alone.
        rig.lines.clear();
        rig.system.Tick(1.0f);
        EXPECT_EQ(rig.lines, row.tick);
        EXPECT_FLOAT_EQ(job->Progress(), row.factor > 0 ? 0.5f : 0.25f);
    }
}

// Reacts to progress only. onProgress is called without a check, so a test has to set it before
// the first progress report.
struct ProgressProbe : Secondary::ITimedJobEventsListener {
    std::function<void()> onProgress;
    void OnJobStarted(TimedJobController&) override {}
    void OnJobProgress(TimedJobController&) override { onProgress(); }
    void OnJobFinished(TimedJobController&) override {}
};

TEST(TimedJobsSystemTest, AJobFinishingInATickLeavesAtItsEndAfterEveryListenerHeard) {
    Rig rig;
    const auto first = rig.system.Create(1, {}, rig.listener);
    const auto second = rig.system.Create(5, {}, rig.listener);
    // The listener of a job ticked after the finished one still finds it in the registry.
    bool foundDuringTick = false;
    auto probe = std::make_shared<ProgressProbe>();
    // The lookup runs inside the third job's progress callback, after the first job has finished
    // in the same tick. The finished job must still be found then, so it can't be erased at the
    // moment it finishes.
    probe->onProgress = [&] { foundDuringTick = rig.system.Find(1) != nullptr; };
    const auto third = rig.system.Create(5, {}, probe);
    for (const auto& job : {first, second, third}) job->Start();
    rig.lines.clear();

    rig.system.Tick(1.0f);
    EXPECT_TRUE(foundDuringTick);
    // The third job leaves no line here, because its progress goes to the probe and not to the
    // recording listener.
    EXPECT_EQ(rig.lines, (Lines{"finished 1", "progress 2"}));
    EXPECT_EQ(rig.system.Find(1), nullptr);
    EXPECT_EQ(rig.system.CurrentJobs().size(), 2u);
}

TEST(TimedJobsSystemTest, AJobFinishedByItsOwnerBetweenTicksIsDroppedUntickedAtTheNextTick) {
    Rig rig;
    const auto job = rig.system.Create(10, {}, rig.listener);
    job->Start();
    // Finish called by the owner reports at once, without waiting for a tick, but the registry
    // keeps the job until the next one.
    job->Finish();
    job->Finish();  // a finished job ignores it
    EXPECT_EQ(rig.lines, (Lines{"started 1", "finished 1"}));
    EXPECT_EQ(rig.system.Find(1), job);
    rig.system.Tick(1.0f);
    // Still the two lines from before: the tick that drops the job sends neither progress nor a
    // second finish.
    EXPECT_EQ(rig.lines.size(), 2u);
    EXPECT_EQ(rig.system.Find(1), nullptr);
}

TEST(TimedJobsSystemTest, IdsKeepGrowingAndAreNeverReused) {
    Rig rig;
    // The returned pointers are dropped at once, so the registry alone keeps these jobs alive.
    // Each lasts half a second, so the single tick below finishes all three and empties the
    // registry.
    for (int i = 0; i < 3; ++i) rig.system.Create(0.5f, {}, rig.listener)->Start();
    rig.system.Tick(1.0f);
    EXPECT_TRUE(rig.system.CurrentJobs().empty());
    // Ids go on from 4 although the registry is empty. Asking for the next id doesn't use it up:
    // the job created on the next line still gets 4.
    EXPECT_EQ(rig.system.GenerateUniqueId(), 4);
    EXPECT_EQ(rig.system.Create(1, {}, rig.listener)->Id(), 4);
    const auto fifth = rig.system.Create(1, {}, rig.listener);
    EXPECT_EQ(rig.system.Find(5), fifth);
    EXPECT_EQ(rig.system.Find([](const TimedJobController& j) { return j.Id() > 4; }).size(), 1u);
    rig.system.Remove(4);
    // Removing an id that isn't registered does nothing, so only job 5 is left afterwards.
    rig.system.Remove(99);
    EXPECT_EQ(rig.system.CurrentJobs().size(), 1u);
    rig.system.Dispose();
    EXPECT_TRUE(rig.system.CurrentJobs().empty());
}

TEST(TimedJobsSystemTest, ListenersMayCreateAndRemoveJobsMidTick) {
    Rig rig;
    const auto before = rig.system.Create(5, {}, rig.listener);
    const auto finishing = rig.system.Create(1, {}, rig.listener);
    const auto removedLater = rig.system.Create(5, {}, rig.listener);
    const auto after = rig.system.Create(5, {}, rig.listener);
    for (const auto& job : {before, finishing, removedLater, after}) job->Start();
    std::shared_ptr<TimedJobController> created;
    // Runs in the middle of the tick, from the second job: it removes one job already ticked and
    // one still waiting, then adds a new one. The new job lasts 1 second, so if this tick reached
    // it, it would finish at once and enter this hook again.
    rig.listener->onFinished = [&](TimedJobController&) {
        rig.system.Remove(before->Id());
        rig.system.Remove(removedLater->Id());
        created = rig.system.Create(1, {}, rig.listener);
        created->Start();
    };
    rig.system.Tick(1.0f);
    ASSERT_TRUE(created);
    // Survivors keep their creation order, and the new job stands at the end.
    EXPECT_EQ(rig.system.CurrentJobs(), (std::vector<std::shared_ptr<TimedJobController>>{after, created}));
    EXPECT_FLOAT_EQ(removedLater->Model().timeElapsed, 0.0f);  // removed before its turn: not ticked
    EXPECT_FLOAT_EQ(after->Model().timeElapsed, 1.0f);         // not skipped by the removals before it
    EXPECT_FLOAT_EQ(created->Model().timeElapsed, 0.0f);       // not ticked in the tick that made it
}

// The registry holds these jobs alone: each is removed, and so released, from inside its own tick.
TEST(TimedJobsSystemTest, JobsRemovedFromInsideTheirOwnTickLiveUntilItEndsAndSkipNobody) {
    Rig rig;
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        // Only the second job is short enough to finish in the tick; the others just progress. The
        // local pointer ends with each pass of the loop, so only the id is kept for later checks.
        const auto job = rig.system.Create(i == 1 ? 1.0f : 5.0f, {}, rig.listener);
        job->Start();
        ids.push_back(job->Id());
    }
    // The finishing job removes itself here, although the system also drops finished jobs by
    // itself. The two together must take out this one job and no neighbour.
    rig.listener->onFinished = [&](TimedJobController& job) { rig.system.Remove(job.Id()); };
    // Removes its job from inside the progress callback, while that job's own tick is still
    // running.
    struct RemovesOnProgress : Secondary::ITimedJobEventsListener {
        TimedJobsSystem& system;
        int ticks = 0;
        explicit RemovesOnProgress(TimedJobsSystem& s) : system(s) {}
        void OnJobStarted(TimedJobController&) override {}
        void OnJobProgress(TimedJobController& job) override {
            ++ticks;
            system.Remove(job.Id());
        }
        void OnJobFinished(TimedJobController&) override {}
    };
    const auto remover = std::make_shared<RemovesOnProgress>(rig.system);
    rig.system.Create(5, {}, remover)->Start();
    rig.lines.clear();

    rig.system.Tick(1.0f);
    EXPECT_EQ(remover->ticks, 1);
    EXPECT_EQ(rig.lines, (Lines{"progress " + std::to_string(ids[0]), "finished " + std::to_string(ids[1]),
                                "progress " + std::to_string(ids[2]), "progress " + std::to_string(ids[3])}));
    // Five jobs went in. The one that finished and the one removed on progress are gone, which
    // leaves three.
    ASSERT_EQ(rig.system.CurrentJobs().size(), 3u);
    EXPECT_EQ(rig.system.CurrentJobs().back()->Id(), ids[3]);
}

// The registry keeps each job's tick state beside its entry: the state follows the job as the registry's
// storage grows mid-tick, shrinks, and goes.
TEST(TimedJobsSystemTest, AJobKeepsItsStateWhileTheRegistryGrowsShrinksAndGoes) {
    Lines lines;
    // Held by a unique_ptr so that the test can destroy the system while it still holds jobs made
    // by it.
    auto system = std::make_unique<TimedJobsSystem>(std::make_shared<TimedJobModelDefaultFactory>(),
                                                    std::make_shared<TimedJobControllerDefaultFactory>());
    struct GrowsOnProgress : Secondary::ITimedJobEventsListener {
        // A raw pointer without a check: it has to be set before the first progress report, and no
        // job may report to this listener once the system is destroyed.
        TimedJobsSystem* system = nullptr;
        int progress = 0;
        void OnJobStarted(TimedJobController&) override {}
        void OnJobProgress(TimedJobController&) override {
            ++progress;
            // These jobs are never started and have no listener, so they enlarge the registry
            // without adding lines.
            for (int i = 0; i < 64; ++i) system->Create(5, {}, {});  // moves every entry
        }
        void OnJobFinished(TimedJobController&) override {}
    };
    const auto grower = std::make_shared<GrowsOnProgress>();
    grower->system = system.get();
    const auto relay = std::make_shared<RecordingListener>(lines);
    const auto first = system->Create(10, {}, grower);
    first->BindView(std::make_shared<RecordingView>(lines));  // takes the progress path through the view
    first->Start();
    const auto second = system->Create(10, {}, grower);
    second->Start();
    // From here on the second job's progress goes to the relay instead of to the grower it was
    // created with.
    second->RelayProgressTo(relay);

    system->Tick(1.0f);  // each progress call moves the entries of the job being ticked
    // Two jobs progressed but the count is one: the first job reported to the grower, the second
    // to the relay.
    EXPECT_EQ(grower->progress, 1);
    EXPECT_EQ(lines, (Lines{"view start", "view 0.10", "progress " + std::to_string(second->Id())}));
    EXPECT_TRUE(first->IsWorking());

    system->Tick(1.0f);  // the relay and the flags were carried along
    EXPECT_EQ(grower->progress, 2);
    EXPECT_EQ(lines.back(), "progress " + std::to_string(second->Id()));

    system->Remove(first->Id());  // shifts the entries after it
    second->Finish();
    EXPECT_TRUE(second->IsFinished());
    EXPECT_TRUE(first->IsWorking());  // its own copy now
    // Out of the registry, the job can still be ticked directly by whoever holds it. Two seconds
    // came from the system's ticks, and this call makes it three.
    first->Tick(1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(first->Model().timeElapsed), 3.0f);

    system.reset();  // the registry goes while the job is still held
    EXPECT_TRUE(second->IsFinished());
    EXPECT_FALSE(second->IsWorking());
}

// A speed-factor service that makes jobs while it is asked moves the entries under the job being ticked.
TEST(TimedJobsSystemTest, ASpeedFactorServiceMakingJobsMidTickLeavesTheTickSound) {
    Rig rig;
    struct Grows : Secondary::ITimedJobSpeedFactorService {
        TimedJobsSystem* system = nullptr;
        float GetSpeedFactor() override {
            for (int i = 0; i < 64; ++i) system->Create(5, {}, {});
            // Factor 1 leaves the speed alone, so one second of ten reads 0.10 below.
            return 1.0f;
        }
    };
    const auto factor = std::make_shared<Grows>();
    factor->system = &rig.system;
    const auto job = rig.system.CreateWithSpeedFactor(10, {}, factor, rig.listener);
    job->BindView(std::make_shared<RecordingView>(rig.lines));
    job->Start();
    rig.lines.clear();
    rig.system.Tick(1.0f);
    EXPECT_EQ(rig.lines, (Lines{"view 0.10", "progress " + std::to_string(job->Id())}));
}

TEST(TimedJobsSystemTest, AJobWhoseListenerIsGoneRunsSilently) {
    Rig rig;
    std::shared_ptr<TimedJobController> job;
    {
        // Declared before the listener, so it is destroyed after it. When the block ends both are
        // gone while the job lives on: a job that kept its listener alive would write into a dead
        // list.
        Lines gone;
        auto temporary = std::make_shared<RecordingListener>(gone);
        job = rig.system.Create(2, {}, temporary);
    }
    job->Start();
    // The second tick completes the job with nobody to tell, and the third runs on an empty
    // registry.
    rig.Ticks(3, 1.0f);
    EXPECT_TRUE(job->IsFinished());
    EXPECT_TRUE(rig.system.CurrentJobs().empty());
}

TEST(TimedJobControllerTest, SaveAndLoadRoundTripThroughJson) {
    Rig rig;
    core::json::JsonSystem json(nullptr);
    const auto running = rig.system.Create(10, {}, rig.listener);
    running->Start();
    rig.Ticks(3, 1.0f);
    const auto text = json.SerializeObject(running->Save());
    ASSERT_TRUE(text);
    // The whole text is compared, so field names, their order and the "10.0" number format are all
    // part of the saved form.
    EXPECT_EQ(*text, R"({"duration":10.0,"timeElapsed":3.0,"speedFactor":1.0})");

    // With time left: working again, started and progress reported; effects and view untouched.
    const auto record = json.DeserializeObject<TimedJobSaveModel>(*text);
    ASSERT_TRUE(record);
    const auto resumed = rig.system.Create(10, {std::make_shared<RecordingEffect>(rig.lines)}, rig.listener);
    rig.lines.clear();
    // Load takes the elapsed time from the record and sets the job working without a call to
    // Start. Its recording effect would add lines if loading drove effects.
    resumed->Load(*record);
    EXPECT_EQ(rig.lines, (Lines{"started 2", "progress 2"}));
    EXPECT_TRUE(resumed->IsWorking());
    EXPECT_FLOAT_EQ(resumed->Progress(), 0.3f);

    // A complete record: finished only; the job stays registered and idle, also through later ticks.
    const auto complete = rig.system.Create(10, {}, rig.listener);
    rig.lines.clear();
    complete->Load(TimedJobSaveModel{10, 10, 1});
    EXPECT_EQ(rig.lines, (Lines{"finished 3"}));
    EXPECT_FALSE(complete->IsWorking());
    // Loading a complete record reports the finish but does not mark the job finished. Being
    // neither working nor finished, it is not advanced or dropped by the ticks below.
    EXPECT_FALSE(complete->IsFinished());
    rig.Ticks(2, 1.0f);
    EXPECT_EQ(rig.system.Find(3), complete);
    EXPECT_FLOAT_EQ(complete->Model().timeElapsed, 10.0f);
}

// Long jobs (days of work) keep advancing at real time whatever the frame rate.
TEST(TimedJobsSystemTest, LongJobsAdvanceAtRealTimeToTheirEnd) {
    struct Row {
        float duration;
        float savedElapsed;  // ten seconds before the end
        float frame;
    };
    // The durations are large enough for float steps to matter. Near 700000 neighbouring floats
    // are 0.0625 apart, so adding 1/60 (about 0.0167) to a float total would change nothing. Near
    // 140000 the gap is 0.015625: 1/144 would be lost, and 1/60 would shrink to 0.015625, taking
    // 640 ticks for ten seconds instead of 600.
    const Row rows[] = {
        {700000, 699990, 1.0f / 60},
        {140000, 139990, 1.0f / 144},
        {140000, 139990, 1.0f / 60},
        {20000, 19990, 1.0f / 30},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.duration << " s at " << 1 / row.frame << " frames a second");
        Rig rig;
        const auto job = rig.system.Create(row.duration, {}, rig.listener);
        // The record has ten seconds left, so loading puts the job to work and only those seconds
        // need ticking.
        job->Load(TimedJobSaveModel{row.duration, row.savedElapsed, 1});
        const int expected = static_cast<int>(std::ceil(10 / row.frame));
        int ticks = 0;
        // The cap at twice the expected count makes a job that no longer advances fail the test
        // instead of looping forever.
        while (!job->IsFinished() && ticks < 2 * expected) {
            rig.system.Tick(row.frame);
            ++ticks;
        }
        EXPECT_TRUE(job->IsFinished());
        // One tick of slack allows for rounding in the summed frame times.
        EXPECT_NEAR(ticks, expected, 1);
    }
}

}  // namespace
}  // namespace modules::timedjobs
