#pragma once

namespace modules::bonus::Secondary {

// Says which level of a bonus applies now (an employee's, a style's, a card's level).
class IBonusLevelProvider {
  public:
    virtual ~IBonusLevelProvider() = default;
    [[nodiscard]] virtual int GetCurrentLevel() const = 0;
};

}  // namespace modules::bonus::Secondary
