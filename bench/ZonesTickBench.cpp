/*
 * Times one frame of the zone and timed job systems against a plain loop that delivers the same
 * kinds of report. Scene wires the real systems to stub views, fixed static data and a listener,
 * and what they report ends up as counts in Creator and ZoneView. Run ticks that scene, while
 * RunPlain builds it without ticking it and advances the job models itself. Both then divide the
 * counts by the iterations, so the two sides can be compared by work done as well as by time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/timedjobs/TimedJobsSystem.h"
#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneBuildJobViewsDefaultPool.h"
#include "modules/zones/ZoneControllerDefaultFactory.h"
#include "modules/zones/ZoneDefaultSettings.h"
#include "modules/zones/ZoneModelDefaultFactory.h"
#include "modules/zones/ZoneTimedJobEffectsDefaultService.h"
#include "modules/zones/ZonesSystem.h"

// One frame of the zones and timed jobs: 200 zones with 10 slots and 2 running timed jobs each, every
// job relayed through its zone to a creator. With building zones, every zone also runs a build job. Each
// is printed beside a plain loop over the same records.

namespace {

using namespace modules::zones;
using modules::timedjobs::TimedJobController;

// A slot with fixed answers and no dependency on another slot.
struct SlotView : Secondary::ISlotView {
    int Type() const override { return 1; }
    platform::Vector3 Position() const override { return {}; }
    platform::Quaternion Rotation() const override { return {}; }
    platform::Ref<ISlotView> SlotDependency() const override { return nullptr; }
};

// Stands in for a zone's visuals: the calls do nothing, except that building progress is counted.
struct ZoneView : Secondary::IZoneView {
    explicit ZoneView(std::string id_) : id(std::move(id_)) {
        for (int i = 0; i < 10; ++i) slots.push_back(std::make_shared<SlotView>());
    }
    std::string Id() const override { return id; }
    std::string TemplateId() const override { return "chair"; }
    int InitialLevel() const override { return 1; }
    platform::Ref<IZoneView> ParentZoneView() const override { return nullptr; }
    // The pointer leads into this view, so it is valid only as long as the view lives; Scene keeps
    // the views for the whole run.
    const SlotViews* Slots() const override { return &slots; }
    void Initialize() override {}
    void Dispose() override {}
    void ShowLevel(int) override {}
    void ShowBuilding() override {}
    void ShowBuildingProgress(float) override { ++buildingShown; }
    void Show() override {}
    void Hide() override {}
    void OnUseStarted() override {}
    void OnUseFinished() override {}
    void SetVisualOverrides(const std::vector<int>&) override {}
    void ClearVisualOverrides() override {}
    void RefreshSlots() override {}
    std::string id;
    SlotViews slots;
    long buildingShown = 0;
};

struct Statics : Secondary::IZoneStaticModelsService {
    Statics() {
        auto model = std::make_shared<ZoneStaticModel>();
        model->id = "chair";
        model->maxLevel = 10;
        // Both durations are far beyond any run at 1/60 s a frame, so jobs stay unfinished and
        // each frame has the same work.
        model->buildDuration = {1e9f};
        model->jobDuration = {1e9f};
        chair = model;
    }
    // The id is ignored: all zones share this one model.
    std::shared_ptr<const ZoneStaticModel> FindZoneStaticModel(const std::string&) const override {
        return chair;
    }
    std::shared_ptr<const ZoneStaticModel> chair;
};

// One instance listens to the jobs of every zone, so its counter is the total over the whole
// scene.
struct Creator : modules::timedjobs::Secondary::ITimedJobEventsListener {
    void OnJobStarted(TimedJobController&) override {}
    void OnJobProgress(TimedJobController&) override { ++progress; }
    void OnJobFinished(TimedJobController&) override {}
    long progress = 0;
};

struct Scene {
    std::shared_ptr<modules::timedjobs::TimedJobsSystem> jobs =
        std::make_shared<modules::timedjobs::TimedJobsSystem>(nullptr, nullptr);
    std::shared_ptr<ZonesSystem> zones;
    std::shared_ptr<Creator> creator = std::make_shared<Creator>();
    std::vector<std::shared_ptr<ZoneView>> views;

    Scene(int zoneCount, bool building) {
        ZoneServices services;
        services.settings = std::make_shared<ZoneDefaultSettings>(std::vector<float>{1.0f});
        services.buildJobViewsPool = std::make_shared<ZoneBuildJobViewsDefaultPool>();
        services.slotControllerFactory = std::make_shared<SlotControllerDefaultFactory>(nullptr);
        // The zones get the same job system that Frame ticks; with another one, the jobs started
        // through them would never advance.
        services.jobsSystem = jobs;
        services.effectsService = std::make_shared<ZoneTimedJobEffectsDefaultService>();
        // The factories are made from the services as filled in so far, so each service has to be
        // set above this call.
        auto factories =
            std::make_shared<const ZoneSubControllerFactories>(MakeDefaultSubControllerFactories(services));
        zones = std::make_shared<ZonesSystem>(
            std::make_shared<ZoneModelDefaultFactory>(std::make_shared<Statics>()),
            std::make_shared<ZoneControllerDefaultFactory>(services.settings, factories));
        for (int i = 0; i < zoneCount; ++i) {
            const auto zone = zones->Create("chair_" + std::to_string(i), "chair");
            // The level is set before LevelUp is called below; starting from 1 with a maximum of
            // 10 leaves room to build.
            zone->model()->level = 1;
            views.push_back(std::make_shared<ZoneView>(zone->model()->id));
            // The view is bound before any job starts, so building progress has a view to reach
            // from the first frame.
            zone->BindView(views.back());
            for (int j = 0; j < 2; ++j) zone->TimedJobs()->CreateJob(creator)->Start();
            if (building) zone->Build()->LevelUp();
        }
    }

    void Frame(float delta) {
        jobs->Tick(delta);
        zones->Tick(delta);
    }

    // What the frames told: job progress to the creator and building progress to the views.
    [[nodiscard]] long Reports() const {
        // With 200 building zones, a frame in which every job reports adds 400 calls to the
        // creator and 200 to the views, 600 in all.
        long reports = creator->progress;
        for (const auto& view : views) reports += view->buildingShown;
        return reports;
    }
};

// Both sides print what one frame reports, so a reference that does less shows.
void CountReports(benchmark::State& state, const Scene& scene) {
    // The lower limit of 1 avoids dividing by zero when no iteration ran. For example, 400,000
    // reports over 1,000 iterations give 400 per frame.
    state.counters["reports_per_frame"] =
        static_cast<double>(scene.Reports()) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void Run(benchmark::State& state, bool building) {
    Scene scene(static_cast<int>(state.range(0)), building);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(scene.creator->progress);
    // An item is one zone in one frame, so the printed rate reads as zones per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    CountReports(state, scene);
}

void BM_TickZonesWithSlotsAndTimedJobs(benchmark::State& state) { Run(state, false); }
void BM_TickBuildingZonesWithSlotsAndTimedJobs(benchmark::State& state) { Run(state, true); }

// The reference: one plain loop over the same records. Each working job of the scene adds its time to its
// own model and reports progress straight to its creator through a virtual call; a building zone adds
// its build time and shows the progress on its view.
struct PlainBuild {
    // As a double this keeps growing by 1/60 in long runs. A float would stand still at 524288,
    // where neighbouring values are 1/16 apart and the step is rounded away.
    double elapsed = 0;
    float duration = 1e9f;
    Secondary::IZoneView* view = nullptr;
};

void RunPlain(benchmark::State& state, bool building) {
    // Built without build jobs even when building is true: they would otherwise be among the
    // current jobs and be counted in addition to the PlainBuild records.
    Scene scene(static_cast<int>(state.range(0)), false);
    std::vector<std::pair<modules::timedjobs::TimedJobModel*, TimedJobController*>> jobs;
    // These are plain pointers, not owners. They stay good because the scene outlives the loop and
    // its job system is not ticked here.
    for (const auto& job : scene.jobs->CurrentJobs()) jobs.emplace_back(&job->Model(), job.get());
    std::vector<PlainBuild> builds;
    if (building) {
        for (const auto& view : scene.views) builds.push_back({0, 1e9f, view.get()});
    }
    modules::timedjobs::Secondary::ITimedJobEventsListener* creator = scene.creator.get();
    const float delta = 1.0f / 60.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(creator);  // keeps the calls virtual
        for (const auto& [model, job] : jobs) {
            model->timeElapsed += delta;
            // A job that reaches its duration just falls silent; this loop sends no finish call.
            if (model->timeElapsed < model->duration) creator->OnJobProgress(*job);
        }
        for (auto& build : builds) {
            build.elapsed += delta;
            // After 60 frames about 1 s has elapsed, so the view is shown 1 / 1e9 = 1e-9.
            if (build.elapsed < build.duration)
                build.view->ShowBuildingProgress(static_cast<float>(build.elapsed / build.duration));
        }
    }
    benchmark::DoNotOptimize(scene.creator->progress);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    CountReports(state, scene);
}

void BM_PlainLoopZonesWithTimedJobs(benchmark::State& state) { RunPlain(state, false); }
void BM_PlainLoopBuildingZonesWithTimedJobs(benchmark::State& state) { RunPlain(state, true); }

}  // namespace

// Each benchmark is followed by its plain reference, with the same 200 zones and the same unit, so
// the pairs print next to each other.
BENCHMARK(BM_TickZonesWithSlotsAndTimedJobs)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoopZonesWithTimedJobs)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBuildingZonesWithSlotsAndTimedJobs)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoopBuildingZonesWithTimedJobs)->Arg(200)->Unit(benchmark::kMicrosecond);
