#pragma once

#include "modules/bonus/Secondary/IBonusEventsListener.h"

namespace salon::game::economy {

// The salon does nothing when a bonus is applied.
class VeskoBonusEventsListener final : public modules::bonus::Secondary::IBonusEventsListener {
  public:
    void OnBonusApplied(modules::bonus::BonusController&) override {}
};

}  // namespace salon::game::economy
