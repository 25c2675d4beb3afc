#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "data/save/SaveSettings.h"
#include "modules/away/AwayServiceSettings.h"
#include "modules/time/TimeServiceSettings.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "salon/game/select/VeskoSelectSettings.h"
#include "salon/rules/economy/boosting/BoostingSettings.h"
#include "salon/rules/people/VeskoPeopleViewsPoolService.h"
#include "salon/rules/vfx/VfxSettings.h"
#include "salon/rules/zones/VeskoZoneSettings.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::game {

// The plain-data records of the general settings asset, one member each.
struct VeskoGeneralSettings {
    std::shared_ptr<rules::VeskoZoneSettings> zonesSettings = std::make_shared<rules::VeskoZoneSettings>();
    std::shared_ptr<modules::time::TimeServiceSettings> timeSettings =
        std::make_shared<modules::time::TimeServiceSettings>();
    std::shared_ptr<data::save::SaveSettings> saveSettings = std::make_shared<data::save::SaveSettings>();
    std::shared_ptr<select::VeskoSelectSettings> selectSettings =
        std::make_shared<select::VeskoSelectSettings>();
    std::shared_ptr<rules::ZoneTimersSettings> timersSettings = std::make_shared<rules::ZoneTimersSettings>();
    std::shared_ptr<rules::BoostingSettings> boostingSettings = std::make_shared<rules::BoostingSettings>();
    std::shared_ptr<modules::away::AwayServiceSettings> awaySettings =
        std::make_shared<modules::away::AwayServiceSettings>();

    // Each record from its member; a missing or bad member keeps that record's defaults.
    [[nodiscard]] static VeskoGeneralSettings FromJson(const nlohmann::ordered_json& document);
};

// Binds the nine general settings records, each one instance: the zone settings as IZoneSettings, the
// select settings as IVeskoSelectSettings, the others as themselves. The people pools and the effects
// name scene templates, so they are scene fields; the rest comes from the asset "settings".
class VeskoGeneralSettingsInstaller : public platform::Cloneable<VeskoGeneralSettingsInstaller>,
                                      public platform::Installer {
  public:
    std::shared_ptr<VeskoGeneralSettings> settings;
    std::vector<rules::VeskoPeopleViewsPoolSettings::PoolSetup> peoplePoolsSetup;
    std::vector<platform::Ref<rules::Vfx>> vfxEffects;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "VeskoGeneralSettingsInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
        v("peoplePoolsSetup", peoplePoolsSetup);
        v("vfxEffects", vfxEffects);
    }
};

}  // namespace salon::game
