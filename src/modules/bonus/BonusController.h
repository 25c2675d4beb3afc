#pragma once

#include <memory>

#include "modules/bonus/BonusModel.h"
#include "modules/bonus/Secondary/IBonusApplicator.h"
#include "modules/bonus/Secondary/IBonusEventsListener.h"

namespace modules::bonus {

// One live bonus with the applicator that puts it into effect. Apply may run many times: each run
// applies the current level's value.
class BonusController {
  public:
    BonusController(std::unique_ptr<BonusModel> model,
                    std::shared_ptr<Secondary::IBonusApplicator> applicator,
                    std::shared_ptr<Secondary::IBonusEventsListener> dispatcher);

    [[nodiscard]] const BonusModel& Model() const { return *_model; }

    // Applies through the applicator, then tells the listener.
    void Apply();
    // Takes the bonus out of effect; nobody is told.
    void Remove();

  private:
    std::unique_ptr<BonusModel> _model;
    std::shared_ptr<Secondary::IBonusApplicator> _applicator;
    std::shared_ptr<Secondary::IBonusEventsListener> _dispatcher;
};

}  // namespace modules::bonus
