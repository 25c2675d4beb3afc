#pragma once

#include <map>
#include <string>

namespace salon::rules {

// Named bonus values added up: as a factor (1 + sum) or as a whole amount.
class AccumulatedBonus {
  public:
    // Sets the value of the id, replacing an earlier one.
    void AddBonus(const std::string& id, float value) { bonuses_[id] = value; }
    void RemoveBonus(const std::string& id) { bonuses_.erase(id); }
    void Reset() { bonuses_.clear(); }
    [[nodiscard]] float PercentageBonus() const { return 1.0f + Sum(); }
    // The sum rounded half to even.
    [[nodiscard]] int AdditiveBonus() const;

  private:
    [[nodiscard]] float Sum() const;

    std::map<std::string, float> bonuses_;
};

}  // namespace salon::rules
