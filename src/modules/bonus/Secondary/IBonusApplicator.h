#pragma once

namespace modules::bonus {
class BonusModel;
}

namespace modules::bonus::Secondary {

// Puts a bonus into effect or takes it out; what a bonus does is entirely the applicator's.
class IBonusApplicator {
  public:
    virtual ~IBonusApplicator() = default;
    virtual void Apply(const BonusModel& bonus) = 0;
    virtual void Remove(const BonusModel& bonus) = 0;
};

}  // namespace modules::bonus::Secondary
