#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "salon/rules/zones/Secondary/IVeskoZonesEventsListenerProxy.h"

namespace core::audio {
class ISoundService;
}
namespace data::save {
class ISaveService;
}
namespace modules::city::Secondary {
class ICityPathfindingSystem;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class IFlashOfferSystem;
class IGameplayEventsListener;
class IPropPeopleSystem;
class IVfxService;
class UpgradeableZoneController;
}  // namespace salon::rules
namespace salon::rules::Secondary {
class IZonesSystemSaveService;
}
namespace salon::game::statistics {
class VeskoStatisticsService;
}
namespace salon::game::time {
class ReceptionService;
}

namespace salon::game::zones {

// What the proxy works with; any member may be missing and its step is then skipped.
struct VeskoZonesEventsListenerProxyServices {
    std::shared_ptr<modules::city::Secondary::ICityPathfindingSystem> pathfinding;
    std::shared_ptr<rules::IVfxService> vfx;
    std::shared_ptr<data::save::ISaveService> save;
    std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents;
    std::shared_ptr<rules::IFlashOfferSystem> flashOffers;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem;
    std::shared_ptr<rules::IPropPeopleSystem> propPeople;
    std::shared_ptr<rules::Secondary::IZonesSystemSaveService> zonesSave;
    std::shared_ptr<statistics::VeskoStatisticsService> statistics;
    std::shared_ptr<core::audio::ISoundService> sounds;
    std::shared_ptr<time::ReceptionService> reception;
    // The loaded city counts its employee capacity again; none skips it.
    std::function<void()> recountEmployeeCapacity;
    // The game root's cut-scene flag; none reads as no cut-scene.
    std::function<bool()> isCutsceneRunning;
    // Whether the upgrades menu is on screen; none reads as hidden.
    std::function<bool()> isUpgradesMenuVisible;
    // Opens the upgrades menu on a tapped zone; none skips it.
    std::function<void(rules::UpgradeableZoneController&)> showUpgradesMenu;
    // Opens the furniture-style menu on a zone outside a story moment, with or without the premium banner;
    // none skips it.
    std::function<void(rules::VeskoZoneController&, bool showBanner)> showFurnitureStyleMenu;
};

// The game's answer to zone taps and finished builds.
class VeskoZonesEventsListenerProxy : public modules::zones::Secondary::IZonesEventsListenerProxy,
                                      public rules::Secondary::IVeskoZonesEventsListenerProxy {
  public:
    static constexpr std::string_view LEVEL_UP_UI_SOUND = "lvl_up";
    static constexpr std::string_view PREMIUM_STYLE_OFFER = "ZONE_PREMIUM_STYLE_OFFER";

    explicit VeskoZonesEventsListenerProxy(VeskoZonesEventsListenerProxyServices services)
        : services_(std::move(services)) {}

    void OnZoneClicked(modules::zones::ZoneController& zone) override;
    void OnZoneBuildStarted(modules::zones::ZoneController&) override {}
    void OnZoneBuildFinished(modules::zones::ZoneController& zone) override;
    void OnZoneLongTapSuccess(rules::VeskoZoneController& zone) override;
    void OnFlashOfferTapSuccess() override;

  private:
    void PlayBuildEffect(rules::VeskoZoneController& zone) const;
    void CountLevelStatistics(rules::VeskoZoneController& zone) const;
    void SaveWhenAllowed() const;

    VeskoZonesEventsListenerProxyServices services_;
};

}  // namespace salon::game::zones
