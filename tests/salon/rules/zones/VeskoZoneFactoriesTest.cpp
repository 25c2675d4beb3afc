/*
 * Checks which controller class a zone record leads to, how long a job in a zone lasts, and how a
 * pooled build-job view remembers its zone. Tests add a record to the scene rig first, because
 * Create finds the template by its id. The zone that comes back is then judged by its dynamic
 * type, or handed to the duration provider or to a view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SalonSceneRig.h"
#include "salon/rules/jobs/TimedJobDurationProvider.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobViewsPool.h"

namespace salontest {
namespace {

struct KindCase {
    std::string zoneType;
    std::string controllerType;
    std::string kind;
};

// The order of the casts matters: dynamic_cast also succeeds for a base class, so a narrower type
// has to be asked for before any class it derives from. Null gives "none", and a zone of no salon
// type gives "module".
std::string KindOf(const modules::zones::ZoneController* zone) {
    if (!zone) return "none";
    if (dynamic_cast<const ReceptionController*>(zone)) return "reception";
    if (dynamic_cast<const UpgradeableZoneController*>(zone)) return "upgradeable";
    if (dynamic_cast<const VeskoZoneController*>(zone)) return "salon";
    return "module";
}

TEST(VeskoZoneFactoriesTest, TheZoneTypeAndControllerTypeChooseTheController) {
    // The reception zone type wins over whatever the controller type says. For the other zone
    // types the exact name "Upgradeable" selects the upgradeable controller, and anything else
    // falls back to the plain salon one.
    const std::vector<KindCase> cases = {
        {"ReceptionArea", "", "reception"},
        {"ReceptionArea", "Upgradeable", "reception"},
        {"ChairCut", "Upgradeable", "upgradeable"},
        {"ChairCut", "upgradeable", "salon"},  // names are matched exactly
        {"WaitingArea", "", "salon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoneType + "/" + c.controllerType);
        // A fresh rig for each case lets the same template id "T" be registered with other types.
        SalonSceneRig rig;
        rig.records->Add("T", c.zoneType, c.controllerType);
        EXPECT_EQ(KindOf(rig.zones->Create("z", "T").get()), c.kind);
    }
}

TEST(VeskoZoneFactoriesTest, NoSalonRecordOrModelMakesNothing) {
    SalonSceneRig rig;
    EXPECT_EQ(rig.zones->Create("z", "UNKNOWN"), nullptr);

    auto moduleRecord = std::make_shared<modules::zones::ZoneStaticModel>();
    moduleRecord->id = "PLAIN";
    // The collaborators can be null here because no controller gets made: a model that is not a
    // salon model is refused with null.
    VeskoZoneControllerFactory factory(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(factory.Create(std::make_shared<modules::zones::ZoneModel>("z", moduleRecord)), nullptr);
}

// Returns 12.5, a number found in neither the timers nor the zone table, so that result can only
// come from here. It also keeps the pointer it was given, to show that the chair itself was passed
// on.
struct StyleDurations : IStyleJobDurationProvider {
    float GetStyleJobDuration(VeskoZoneController* zone) override {
        asked = zone;
        return zone ? 12.5f : 0.0f;
    }
    VeskoZoneController* asked = nullptr;
};

struct DurationCase {
    eJobType type;
    int level;
    float seconds;
};

TEST(VeskoZoneFactoriesTest, JobDurationsComeFromTheTimersTheStyleProviderOrTheZoneTable) {
    SalonSceneRig rig;
    auto record = rig.records->Add("B_CHAIR_CUT_1", "ChairCut");
    // Read at level - 1 and held to the last entry: level 2 gives 6, and level 9 gives 9.
    record->jobDuration = {4, 6, 9};
    const auto chair =
        std::dynamic_pointer_cast<VeskoZoneController>(rig.zones->Create("chair", "B_CHAIR_CUT_1"));
    ZoneTimersSettings timers;
    timers.acceptanceBaseTime = 3;
    timers.paymentBaseTime = 2;
    timers.shampooBaseTime = 8;
    auto styles = std::make_shared<StyleDurations>();
    TimedJobDurationProvider durations(timers, styles);

    // The last row casts in 42, which matches neither a timer nor the style provider, so it falls
    // back to the zone table: level 1 gives 4.
    const std::vector<DurationCase> cases = {
        {eJobType::Acceptance, 1, 3},      {eJobType::Payment, 1, 2}, {eJobType::Shampoo, 1, 8},
        {eJobType::Style, 1, 12.5f},       {eJobType::zoneJob, 2, 6}, {eJobType::zoneJob, 9, 9},
        {static_cast<eJobType>(42), 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        chair->model()->level = c.level;
        EXPECT_FLOAT_EQ(durations.GetJobDuration(*chair, static_cast<int>(c.type)), c.seconds);
    }
    EXPECT_EQ(styles->asked, chair.get());
}

TEST(VeskoZoneFactoriesTest, BuildJobViewsRememberOnlySalonZonesAndReturnToTheirPool) {
    SalonSceneRig rig;
    rig.records->Add("B_CHAIR_CUT_1", "ChairCut");
    const auto chair = rig.zones->Create("chair", "B_CHAIR_CUT_1");
    auto blueprint = rig.Object("BuildJobView")->AddComponent<VeskoZoneBuildJobView>();
    auto container = rig.Object("BuildJobViews");
    VeskoZoneBuildJobViewsPool pool(blueprint, container, {});
    // The pool is filled on construction, before anything has been spawned.
    EXPECT_EQ(pool.pool().Size(), VeskoZoneBuildJobViewsPool::INITIAL_SIZE);

    const auto view = pool.Spawn();
    ASSERT_NE(view, nullptr);
    view->BindTo(*chair);
    EXPECT_EQ(view->Zone(), chair);
    auto moduleRecord = std::make_shared<modules::zones::ZoneStaticModel>();
    auto plain = std::make_shared<modules::zones::ZoneController>(
        std::make_shared<modules::zones::ZoneModel>("plain", moduleRecord), rig.settings, nullptr);
    // Binding to a zone that is not a salon zone also clears the zone remembered before, so the
    // view does not go on pointing at the chair.
    view->BindTo(*plain);
    EXPECT_EQ(view->Zone(), nullptr);
    // Passing false leaves inactive objects out, so this counts the views in use: one while
    // spawned, none after Despawn.
    EXPECT_EQ(container->GetComponentsInChildren<VeskoZoneBuildJobView>(false).size(), 1u);
    pool.Despawn(view);
    EXPECT_EQ(container->GetComponentsInChildren<VeskoZoneBuildJobView>(false).size(), 0u);
}

}  // namespace
}  // namespace salontest
