#pragma once

#include <memory>
#include <string>

namespace data::gamedata {
class InGameStaticModel;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class VeskoZoneController;
}

namespace salon::ui::menus::furniture {

// The sprite of a zone's style: "icon_" + the zone type text + "_" + the style name.
[[nodiscard]] std::string StyleIconName(const std::string& zoneType, const std::string& styleName);
// The zone record's premium-style product; none when the zone has none or the data lacks it.
[[nodiscard]] std::shared_ptr<const data::gamedata::InGameStaticModel> PremiumInGame(
    const game::VeskoGameStaticModel* staticModel, const rules::VeskoZoneController& zone);

}  // namespace salon::ui::menus::furniture
