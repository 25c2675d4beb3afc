#pragma once

#include <memory>
#include <vector>

#include "platform/values/Random.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferModel.h"
#include "salon/rules/offers/FlashOfferController.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class VeskoZoneController;
}

namespace salon::game::offers {

// The premium furniture style of one zone, sold for gems for a while: it picks a random zone that is
// built, selectable and has a premium style not bought yet, and shows its bubble there.
class ZonePremiumStyleFlashOfferController
    : public rules::FlashOfferController,
      public std::enable_shared_from_this<ZonePremiumStyleFlashOfferController> {
  public:
    ZonePremiumStyleFlashOfferController(
        std::shared_ptr<ZonePremiumStyleFlashOfferModel> model,
        std::shared_ptr<modules::time::Primary::ITimeService> timeService,
        std::shared_ptr<rules::Secondary::IFlashOfferEventsListener> eventsListener,
        std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statisticsSystem,
        std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
        std::shared_ptr<platform::Random> random);

    [[nodiscard]] const std::shared_ptr<ZonePremiumStyleFlashOfferModel>& ZonePremiumStyleOfferModel() const {
        return zoneModel_;
    }

    [[nodiscard]] std::shared_ptr<rules::FlashOfferPersistentModel> GeneratePersistentModel() const override;
    // A saved active offer goes back onto its zone only while that zone is still eligible.
    void LoadPersistentModel(const rules::FlashOfferPersistentModel& record) override;

    [[nodiscard]] static bool IsEligible(const rules::VeskoZoneController& zone);

  protected:
    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ActivateInternal() override;
    void DeactivateInternal() override;

  private:
    [[nodiscard]] std::vector<std::shared_ptr<rules::VeskoZoneController>> EligibleZones() const;
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneController> FindZone(const std::string& id) const;
    void Attach(rules::VeskoZoneController& zone);

    std::shared_ptr<ZonePremiumStyleFlashOfferModel> zoneModel_;
    // Weak: the zones hold this offer in their bubbles.
    std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<platform::Random> random_;
};

}  // namespace salon::game::offers
