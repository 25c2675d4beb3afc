/*
 * Answers, by city number, whether a city is already unlocked and whether it can be.
 */
#pragma once

namespace modules::city::Secondary {

class ICityProgressService {
  public:
    virtual ~ICityProgressService() = default;
    [[nodiscard]] virtual bool IsCityUnlocked(int cityLevel) const = 0;
    [[nodiscard]] virtual bool CanUnlockCity(int cityLevel) const = 0;
};

}  // namespace modules::city::Secondary
