/*
 * Most doubles here append one text line per call to a log held by shared_ptr, so a test can
 * compare the order of calls across views, indicators and zone events in one place. Rig creates
 * that log and hands the same one to its indicator pool, its event recorder and the views it
 * makes; slot events go to a list of their own. Game data enters through StaticModels, which a
 * test fills before it asks the registry for a zone. Builds then advance by the delta that the
 * test passes to the registry's Tick, directly or through Ticks.
 */
#pragma once

// Fake views and ports for the zones tests, and a rig that wires a zones registry the way the module's
// installers do, over those fakes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/timedjobs/TimedJobsSystem.h"
#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneControllerDefaultFactory.h"
#include "modules/zones/ZoneDefaultSettings.h"
#include "modules/zones/ZoneModelDefaultFactory.h"
#include "modules/zones/ZoneTimedJobEffectsDefaultService.h"
#include "modules/zones/ZonesSystem.h"

namespace zonetest {

using namespace modules::zones;
using Lines = std::vector<std::string>;

struct FakeSlotView : Secondary::ISlotView {
    explicit FakeSlotView(int type_ = 0) : type(type_) {}
    int Type() const override { return type; }
    platform::Vector3 Position() const override { return {}; }
    platform::Quaternion Rotation() const override { return {}; }
    // Empty once the other slot view has been released, so a test that links two slots must keep
    // both owned, for instance in FakeZoneView::slots.
    platform::Ref<ISlotView> SlotDependency() const override { return dependency.lock(); }
    int type;
    std::weak_ptr<ISlotView> dependency;  // weak, so looping test data does not leak
};

// Records every call as "<id>: <call>" in the shared log.
struct FakeZoneView : Secondary::IZoneView {
    FakeZoneView(std::string id_, std::string templateId_, std::shared_ptr<Lines> log_)
        : id(std::move(id_)), templateId(std::move(templateId_)), log(std::move(log_)) {}

    std::string Id() const override { return id; }
    std::string TemplateId() const override { return templateId; }
    int InitialLevel() const override { return initialLevel; }
    platform::Ref<IZoneView> ParentZoneView() const override { return parent; }
    // Refills slotRefs from the owned slots on each call, so slots added later show up at the next
    // call. The result points into this view and its contents are overwritten by that next call.
    // Null, chosen with hasSlotList, means a view with no list at all, which differs from an empty
    // list.
    const SlotViews* Slots() const override {
        slotRefs.assign(slots.begin(), slots.end());
        return hasSlotList ? &slotRefs : nullptr;
    }
    void Initialize() override { Note("Initialize"); }
    void Dispose() override { Note("Dispose"); }
    void ShowLevel(int level) override { Note("ShowLevel " + std::to_string(level)); }
    void ShowBuilding() override { Note("ShowBuilding"); }
    void ShowBuildingProgress(float progress) override {
        // Cut to four characters, not rounded: 0.5 is logged as "0.50" and 0.999 as "0.99".
        Note("ShowBuildingProgress " + std::to_string(progress).substr(0, 4));
    }
    void Show() override { Note("Show"); }
    void Hide() override { Note("Hide"); }
    void OnUseStarted() override { Note("OnUseStarted"); }
    void OnUseFinished() override { Note("OnUseFinished"); }
    void SetVisualOverrides(const std::vector<int>& levels) override {
        // Only the length is logged: {1, 1, 2} gives "SetVisualOverrides 3", and another table of
        // three entries gives the same line.
        Note("SetVisualOverrides " + std::to_string(levels.size()));
    }
    void ClearVisualOverrides() override { Note("ClearVisualOverrides"); }
    void RefreshSlots() override { Note("RefreshSlots"); }

    // Appends, so calls add up and slots of different types can be mixed; a count of zero or less
    // adds nothing.
    void AddSlots(int count, int type = 0) {
        for (int i = 0; i < count; ++i) slots.push_back(std::make_shared<FakeSlotView>(type));
    }
    void Note(const std::string& call) const { log->push_back(id + ": " + call); }

    std::string id;
    std::string templateId;
    std::shared_ptr<Lines> log;
    int initialLevel = 0;
    // An owning pointer, unlike the slot dependency: two views set as each other's parent would
    // keep each other alive.
    std::shared_ptr<IZoneView> parent;
    std::vector<std::shared_ptr<Secondary::ISlotView>> slots;  // the fake owns its slot views
    // Mutable because Slots() is const and still has to refill it.
    mutable SlotViews slotRefs;
    bool hasSlotList = true;
};

struct RecordingZoneEvents : Secondary::IZonesEventsListenerProxy {
    explicit RecordingZoneEvents(std::shared_ptr<Lines> log_) : log(std::move(log_)) {}
    void OnZoneClicked(ZoneController& zone) override { log->push_back("clicked " + zone.model()->id); }
    void OnZoneBuildStarted(ZoneController& zone) override {
        log->push_back("build started " + zone.model()->id);
    }
    void OnZoneBuildFinished(ZoneController& zone) override {
        log->push_back("build finished " + zone.model()->id + " at " + std::to_string(zone.model()->level));
        // Runs after the line is logged, so whatever the hook sets off appears later in the log.
        // The hook may remove the zone or start other builds from inside the callback.
        if (onBuildFinished) onBuildFinished(zone);
    }
    std::shared_ptr<Lines> log;
    std::function<void(ZoneController&)> onBuildFinished;
};

struct RecordingBuildView : Secondary::IZoneBuildJobView {
    explicit RecordingBuildView(std::shared_ptr<Lines> log_) : log(std::move(log_)) {}
    std::shared_ptr<ZoneController> Zone() const override { return zone.lock(); }
    void Initialize() override {}
    void Dispose() override {}
    void BindTo(ZoneController& z) override {
        // Held weakly, so a bound indicator does not prolong the zone's life and Zone() returns
        // null once the zone is gone. The zone must be owned by a shared_ptr, or the pointer is
        // empty from the start.
        zone = z.weak_from_this();
        log->push_back("indicator bound " + z.model()->id);
    }
    void ShowSpeed(int speed) override { log->push_back("indicator speed " + std::to_string(speed)); }
    void ShowProgress(float progress) override {
        log->push_back("indicator progress " + std::to_string(progress).substr(0, 4));
    }
    void ShowRemainingTime(float seconds) override {
        // The four-character cut keeps fewer decimals as the number grows: 9.5 gives "9.50", 30
        // gives "30.0" and 120 gives "120." with the point left at the end.
        log->push_back("indicator remaining " + std::to_string(seconds).substr(0, 4));
    }
    void Show() override { log->push_back("indicator shown"); }
    void Hide() override {}
    bool ShowsProgress() const override { return showsProgress; }
    std::weak_ptr<ZoneController> zone;
    std::shared_ptr<Lines> log;
    bool showsProgress = true;
};

struct RecordingBuildViewsPool : Secondary::IZoneBuildJobViewsPool {
    explicit RecordingBuildViewsPool(std::shared_ptr<Lines> log_) : log(std::move(log_)) {}
    // Makes a new view per call and reuses none. The view copies showsProgress here, so changing
    // the pool's flag affects later indicators but not those already spawned.
    std::shared_ptr<Secondary::IZoneBuildJobView> Spawn() override {
        ++spawned;
        auto view = std::make_shared<RecordingBuildView>(log);
        view->showsProgress = showsProgress;
        return view;
    }
    // Counts the return without checking that the view came from this pool; a test compares the
    // count with spawned to see whether indicators were given back.
    void Despawn(const std::shared_ptr<Secondary::IZoneBuildJobView>&) override { ++despawned; }
    std::shared_ptr<Lines> log;
    int spawned = 0;
    int despawned = 0;
    bool showsProgress = true;  // of the indicators it spawns
};

struct RecordingSlotEvents : Secondary::ISlotEventsListener {
    void OnSlotAssigned(SlotController& slot) override {
        heard.push_back("assigned " + std::to_string(slot.Id()) + " to " + std::to_string(slot.PersonId()));
    }
    void OnSlotFreed(SlotController& slot) override { heard.push_back("freed " + std::to_string(slot.Id())); }
    // Separate from the shared log, so slot events can be compared without the view calls in
    // between.
    Lines heard;
};

struct StaticModels : Secondary::IZoneStaticModelsService {
    std::shared_ptr<const ZoneStaticModel> FindZoneStaticModel(const std::string& id) const override {
        const auto found = byId.find(id);
        // An unknown id gives null, which is how a test gets the registry to refuse a template.
        return found == byId.end() ? nullptr : found->second;
    }
    // Adding an id again replaces its entry. The returned record is the stored one, so a test can
    // set further fields on it. Entry 0 of buildDuration is the time to reach level 1: {1, 2}
    // means one second for level 1 and two for level 2.
    std::shared_ptr<ZoneStaticModel> Add(const std::string& id, int maxLevel,
                                         std::vector<float> buildDuration = {}) {
        auto model = std::make_shared<ZoneStaticModel>();
        model->id = id;
        model->zoneType = id + "_type";
        model->maxLevel = maxLevel;
        model->buildDuration = std::move(buildDuration);
        byId[id] = model;
        return model;
    }
    std::map<std::string, std::shared_ptr<ZoneStaticModel>> byId;
};

// Members are initialised in the order they are declared, so log has to stay above indicators and
// events, which copy the pointer.
struct Rig {
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    std::shared_ptr<StaticModels> statics = std::make_shared<StaticModels>();
    std::shared_ptr<ZoneDefaultSettings> settings;
    std::shared_ptr<RecordingBuildViewsPool> indicators = std::make_shared<RecordingBuildViewsPool>(log);
    std::shared_ptr<RecordingZoneEvents> events = std::make_shared<RecordingZoneEvents>(log);
    std::shared_ptr<RecordingSlotEvents> slotEvents = std::make_shared<RecordingSlotEvents>();
    std::shared_ptr<modules::timedjobs::TimedJobsSystem> jobs =
        std::make_shared<modules::timedjobs::TimedJobsSystem>(nullptr, nullptr);
    std::shared_ptr<ZonesSystem> zones;

    // Build speed factors {1} unless given: a build advances one second per second.
    explicit Rig(std::vector<float> speedFactors = {1.0f},
                 std::shared_ptr<Secondary::ITimedJobDurationProvider> durations = nullptr)
        : settings(std::make_shared<ZoneDefaultSettings>(std::move(speedFactors))) {
        // The bundle is filled completely before the sub-controller factories are made from it.
        ZoneServices services;
        services.settings = settings;
        services.buildJobViewsPool = indicators;
        services.eventsListener = events;
        services.slotControllerFactory = std::make_shared<SlotControllerDefaultFactory>(slotEvents);
        // A fixed seed, so random choices repeat from run to run.
        services.random = std::make_shared<platform::Random>(7);
        services.jobsSystem = jobs;
        services.effectsService = std::make_shared<ZoneTimedJobEffectsDefaultService>();
        services.jobDurationProvider = std::move(durations);
        auto factories =
            std::make_shared<const ZoneSubControllerFactories>(MakeDefaultSubControllerFactories(services));
        zones = std::make_shared<ZonesSystem>(
            std::make_shared<ZoneModelDefaultFactory>(statics),
            std::make_shared<ZoneControllerDefaultFactory>(settings, factories));
    }

    std::shared_ptr<FakeZoneView> View(const std::string& id, const std::string& templateId) {
        return std::make_shared<FakeZoneView>(id, templateId, log);
    }

    // A registered zone bound to a new view.
    std::pair<std::shared_ptr<ZoneController>, std::shared_ptr<FakeZoneView>> Zone(
        const std::string& id, const std::string& templateId) {
        // For an id already registered this is the existing zone, which is then bound to the new
        // view. For an unknown template it is null, and the view comes back unbound.
        auto zone = zones->Create(id, templateId);
        auto view = View(id, templateId);
        if (zone) zone->BindView(view);
        return {zone, view};
    }

    // Makes count separate ticks, not one long one: Ticks(2, 1.0f) is two frames of one second
    // each.
    void Ticks(int count, float delta) {
        for (int i = 0; i < count; ++i) zones->Tick(delta);
    }
};

}  // namespace zonetest
