#pragma once

#include <memory>

#include "modules/time/Primary/ITimeService.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierModel.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierPersistentModel.h"
#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierControllerFactory.h"
#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierEventsListener.h"

namespace salon::rules {

// One multiplier: running while the server time lies before its end. Only the system's tick notices an
// expiry, so an expired multiplier keeps its steps until then.
class ProfitsMultiplierController {
  public:
    ProfitsMultiplierController(std::shared_ptr<ProfitsMultiplierModel> model,
                                std::shared_ptr<modules::time::Primary::ITimeService> timeService,
                                std::shared_ptr<Secondary::IProfitsMultiplierEventsListener> eventsListener);

    [[nodiscard]] const std::shared_ptr<ProfitsMultiplierModel>& Model() const { return model_; }
    [[nodiscard]] bool IsActive() const;
    // Seconds left; negative once expired.
    [[nodiscard]] float Delay() const;
    // Lengthens a run up to the cap; on a stopped multiplier starts a run of all its steps from now.
    void AddStepDuration();
    void Activate();
    void Deactivate();
    void Load(const ProfitsMultiplierPersistentModel& persistentModel);

    class Factory : public Secondary::IProfitsMultiplierControllerFactory {
      public:
        Factory(std::shared_ptr<modules::time::Primary::ITimeService> timeService,
                std::shared_ptr<Secondary::IProfitsMultiplierEventsListener> eventsListener)
            : timeService_(std::move(timeService)), eventsListener_(std::move(eventsListener)) {}
        [[nodiscard]] std::shared_ptr<ProfitsMultiplierController> Create(
            std::shared_ptr<ProfitsMultiplierModel> model) override;

      private:
        std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
        std::shared_ptr<Secondary::IProfitsMultiplierEventsListener> eventsListener_;
    };

  private:
    [[nodiscard]] long long Now() const;

    std::shared_ptr<ProfitsMultiplierModel> model_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<Secondary::IProfitsMultiplierEventsListener> eventsListener_;
};

}  // namespace salon::rules
