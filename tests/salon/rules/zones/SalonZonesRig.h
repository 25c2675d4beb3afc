#pragma once

// Salon zones made from records by template id, over the SalonRig's zone services: tests add the zones
// they need (a city counts its built cutting chairs from them).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "modules/zones/ZonesSystem.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace salontest {

struct RecordFactories : modules::zones::Secondary::IZoneModelFactory,
                         modules::zones::Secondary::IZoneControllerFactory {
    explicit RecordFactories(SalonRig& rig_) : rig(rig_) {}
    std::shared_ptr<modules::zones::ZoneModel> Create(const std::string& id,
                                                      const std::string& templateId) override {
        return std::make_shared<salon::rules::VeskoZoneModel>(id, records.at(templateId));
    }
    std::shared_ptr<modules::zones::ZoneController> Create(
        std::shared_ptr<modules::zones::ZoneModel> model) override {
        return std::make_shared<salon::rules::VeskoZoneController>(
            std::static_pointer_cast<salon::rules::VeskoZoneModel>(model), rig.settings, rig.factories,
            rig.services);
    }
    SalonRig& rig;
    std::map<std::string, std::shared_ptr<salon::rules::VeskoZoneStaticModel>> records;
};

struct SalonZones {
    SalonRig rig;
    std::shared_ptr<RecordFactories> factories = std::make_shared<RecordFactories>(rig);
    std::shared_ptr<modules::zones::ZonesSystem> zones =
        std::make_shared<modules::zones::ZonesSystem>(factories, factories);

    // A zone of its own record (template id = id), at level 1 when built, else 0.
    void Add(const std::string& id, const std::string& zoneType, const std::string& workArea, bool built) {
        auto record = SalonRig::Record(id);
        record->zoneType = zoneType;
        record->workArea = workArea;
        factories->records[id] = record;
        const auto zone = zones->Create(id, id);
        ASSERT_TRUE(zone) << id;
        zone->model()->level = built ? 1 : 0;
    }
};

}  // namespace salontest
