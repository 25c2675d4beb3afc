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

    [[nodiscard]] const BonusModel& Model() const { return *model_; }

    // Applies through the applicator, then tells the listener.
    void Apply();
    // Takes the bonus out of effect; nobody is told.
    void Remove();

  private:
    std::unique_ptr<BonusModel> model_;
    std::shared_ptr<Secondary::IBonusApplicator> applicator_;
    std::shared_ptr<Secondary::IBonusEventsListener> dispatcher_;
};

}  // namespace modules::bonus
