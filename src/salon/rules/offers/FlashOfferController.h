#pragma once

#include <memory>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "salon/rules/offers/FlashOfferModel.h"
#include "salon/rules/offers/FlashOfferPersistentModel.h"
#include "salon/rules/offers/Secondary/IFlashOfferEventsListener.h"

namespace salon::rules {

// The base of every flash offer: available for its duration after activation, then quiet for its cooldown
// before its statistics conditions may activate it again. The game's offers say what activation, expiry,
// claiming and their save records do.
class FlashOfferController {
  public:
    FlashOfferController(std::shared_ptr<FlashOfferModel> model,
                         std::shared_ptr<modules::time::Primary::ITimeService> timeService,
                         std::shared_ptr<Secondary::IFlashOfferEventsListener> eventsListener,
                         std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statisticsSystem);
    virtual ~FlashOfferController() = default;
    FlashOfferController(const FlashOfferController&) = delete;
    FlashOfferController& operator=(const FlashOfferController&) = delete;

    [[nodiscard]] const std::shared_ptr<FlashOfferModel>& Model() const { return model_; }
    [[nodiscard]] int EndTimestamp() const;
    [[nodiscard]] int RemainingTime() const;
    [[nodiscard]] bool IsActive() const { return RemainingTime() > 0; }

    // Every condition met, the cooldown past (strictly), then the offer's own check.
    [[nodiscard]] virtual bool CanBecomeAvailable() const;
    // Only while not active: stamps now, activates and tells the listener.
    void Activate();
    void Deactivate();
    // Claimed, then deactivated; the stamp stays, so the tick deactivates it again at its end.
    void Claim();

    [[nodiscard]] virtual std::shared_ptr<FlashOfferPersistentModel> GeneratePersistentModel() const = 0;
    virtual void LoadPersistentModel(const FlashOfferPersistentModel& record) = 0;

  protected:
    [[nodiscard]] virtual bool CanBecomeAvailableInternal() const = 0;
    virtual void ActivateInternal() = 0;
    virtual void DeactivateInternal() = 0;
    virtual void ClaimInternal() {}

    [[nodiscard]] int Now() const;

    std::shared_ptr<FlashOfferModel> model_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<Secondary::IFlashOfferEventsListener> eventsListener_;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statisticsSystem_;

  private:
    [[nodiscard]] bool ConditionsMet() const;
};

}  // namespace salon::rules
