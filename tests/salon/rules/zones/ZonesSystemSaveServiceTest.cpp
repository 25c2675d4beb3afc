/*
 * Checks saving and loading of a whole zones system. A real ZonesSystem creates the zones through
 * factories that borrow the rig's parts, and the save service matches records to those zones by
 * id. Saving becomes allowed once a load has run. The last test carries an unfinished build from
 * one salon into a second one through the saved records alone.
 */
#include <gtest/gtest.h>

#include "SalonZoneFakes.h"
#include "modules/zones/ZonesSystem.h"
#include "salon/rules/zones/ZonesSystemSaveService.h"

namespace salontest {
namespace {

// Fills both factory roles, which is why the same object is passed twice to ZonesSystem; the two
// Create overloads differ by their arguments. It holds the rig by reference, so the rig has to
// outlive it.
struct SalonFactories : modules::zones::Secondary::IZoneModelFactory,
                        modules::zones::Secondary::IZoneControllerFactory {
    explicit SalonFactories(SalonRig& rig_) : rig(rig_) {}
    std::shared_ptr<modules::zones::ZoneModel> Create(const std::string& id,
                                                      const std::string& templateId) override {
        auto record = SalonRig::Record(templateId, 5, 2);
        // buildSeconds is read when a zone is created, so changing it later does not affect zones
        // that already exist.
        record->buildDuration = {buildSeconds};
        return std::make_shared<VeskoZoneModel>(id, std::move(record));
    }
    std::shared_ptr<modules::zones::ZoneController> Create(
        std::shared_ptr<modules::zones::ZoneModel> model) override {
        // The static cast holds because the Create above makes nothing but VeskoZoneModel objects.
        return std::make_shared<VeskoZoneController>(std::static_pointer_cast<VeskoZoneModel>(model),
                                                     rig.settings, rig.factories, rig.services);
    }
    SalonRig& rig;
    float buildSeconds = 0;
};

// A salon of one chair, built in 10 s, and its save port.
struct OneChair {
    explicit OneChair(SalonRig& rig) : factories(Factories(rig)) {}
    // Sets the build time before returning the factories, because the chair is created during
    // member initialisation, too early for a constructor body to set it.
    static std::shared_ptr<SalonFactories> Factories(SalonRig& rig) {
        auto made = std::make_shared<SalonFactories>(rig);
        made->buildSeconds = 10;
        return made;
    }
    // The declaration order is needed: zones is built from factories, chair from zones, and
    // service takes zones as well.
    std::shared_ptr<SalonFactories> factories;
    std::shared_ptr<modules::zones::ZonesSystem> zones =
        std::make_shared<modules::zones::ZonesSystem>(factories, factories);
    std::shared_ptr<modules::zones::ZoneController> chair = zones->Create("chair_1", "B_CHAIR_CUT_1");
    ZonesSystemSaveService service{zones, std::make_shared<VeskoZonePersistenceService>()};
};

TEST(ZonesSystemSaveServiceTest, OnlyBuiltZonesAreSavedAndLoadingNeverAllowsASave) {
    SalonRig rig;
    auto factories = std::make_shared<SalonFactories>(rig);
    auto zones = std::make_shared<modules::zones::ZonesSystem>(factories, factories);
    auto built = zones->Create("chair_1", "B_CHAIR_CUT_1");
    auto unbuilt = zones->Create("chair_2", "B_CHAIR_CUT_2");
    ASSERT_TRUE(built && unbuilt);
    ZonesSystemSaveService service(zones, std::make_shared<VeskoZonePersistenceService>());
    EXPECT_FALSE(service.SaveAllowed());

    auto record = std::make_shared<VeskoZonePersistentModel>();
    record->level = 2;
    record->currentStyle = 1;
    // "missing" names no zone in the system and is passed over, not created. chair_2 gets no
    // record, stays unbuilt and is therefore absent from the save.
    service.Load({{"chair_1", record}, {"missing", record}});
    EXPECT_TRUE(service.SaveAllowed());

    const auto saved = service.Save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.at("chair_1")->level, 2);
    EXPECT_EQ(saved.at("chair_1")->currentStyle, 1);
}

TEST(ZonesSystemSaveServiceTest, AZoneWhoseFirstLevelIsBuildingIsSavedAndItsBuildResumesOnLoad) {
    SalonRig rig;
    OneChair before(rig);
    ASSERT_TRUE(before.chair);
    // Restores nothing, but a load has to come first for saving to be allowed.
    before.service.Load({});
    before.chair->Build()->LevelUp();
    before.zones->Tick(4.0f);
    // After 4 of 10 seconds the chair is still at level 0 and not built. Its running build is what
    // gets it into the save, unlike the idle chair_2 in the test above.
    ASSERT_FALSE(before.chair->IsBuilt());
    const auto saved = before.service.Save();
    ASSERT_TRUE(saved.contains("chair_1"));
    const auto& record = *saved.at("chair_1");
    EXPECT_EQ(record.level, 0);
    ASSERT_TRUE(record.buildJob.has_value());
    EXPECT_FLOAT_EQ(record.buildJob->timeElapsed, 4.0f);

    // Shares only the rig with the first salon, so the resumed build can come from nowhere but the
    // saved record.
    OneChair after(rig);
    after.service.Load(saved);
    ASSERT_TRUE(after.chair->Build()->IsBuilding());
    // The 10 second duration less the 4 seconds saved as elapsed. The tick of 6.5 then carries the
    // build past its end.
    EXPECT_FLOAT_EQ(after.chair->Build()->RemainingTime(), 6.0f);
    after.zones->Tick(6.5f);
    EXPECT_EQ(after.chair->model()->level, 1);
    EXPECT_TRUE(after.chair->IsBuilt());
}

}  // namespace
}  // namespace salontest
