#include <gtest/gtest.h>

#include "SalonZoneFakes.h"
#include "modules/zones/ZonesSystem.h"
#include "salon/rules/zones/ZonesSystemSaveService.h"

namespace salontest {
namespace {

struct SalonFactories : modules::zones::Secondary::IZoneModelFactory,
                        modules::zones::Secondary::IZoneControllerFactory {
    explicit SalonFactories(SalonRig& rig_) : rig(rig_) {}
    std::shared_ptr<modules::zones::ZoneModel> Create(const std::string& id,
                                                      const std::string& templateId) override {
        return std::make_shared<VeskoZoneModel>(id, SalonRig::Record(templateId, 5, 2));
    }
    std::shared_ptr<modules::zones::ZoneController> Create(
        std::shared_ptr<modules::zones::ZoneModel> model) override {
        return std::make_shared<VeskoZoneController>(std::static_pointer_cast<VeskoZoneModel>(model),
                                                     rig.settings, rig.factories, rig.services);
    }
    SalonRig& rig;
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
    service.Load({{"chair_1", record}, {"missing", record}});
    EXPECT_TRUE(service.SaveAllowed());

    const auto saved = service.Save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.at("chair_1")->level, 2);
    EXPECT_EQ(saved.at("chair_1")->currentStyle, 1);
}

}  // namespace
}  // namespace salontest
