/*
 * Lets a bonus controller report that it was applied; removal has no such event.
 */
#pragma once

namespace modules::bonus {
class BonusController;
}

namespace modules::bonus::Secondary {

class IBonusEventsListener {
  public:
    virtual ~IBonusEventsListener() = default;
    virtual void OnBonusApplied(BonusController& bonus) = 0;
};

}  // namespace modules::bonus::Secondary
