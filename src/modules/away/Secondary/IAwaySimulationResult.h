#pragma once

#include <string>
#include <vector>

namespace modules::away::Secondary {

// What a simulation of time away earned and spent.
class IAwaySimulationResult {
  public:
    virtual ~IAwaySimulationResult() = default;
    [[nodiscard]] virtual double MoneyGenerated() const = 0;
    virtual void SetMoneyGenerated(double value) = 0;
    [[nodiscard]] virtual double MoneySpent() const = 0;
    virtual void SetMoneySpent(double value) = 0;
    // Generated minus spent.
    [[nodiscard]] virtual double MoneyBalance() const = 0;
    // Unified duration.
    [[nodiscard]] virtual int GameTimeElapsed() const = 0;
    // The real seconds simulated.
    [[nodiscard]] virtual int RealTimeElapsed() const = 0;
    // The keys with an amount change.
    [[nodiscard]] virtual std::vector<std::string> DeltaKeys() const = 0;
    virtual void AddAmountDelta(const std::string& key, int delta) = 0;
    [[nodiscard]] virtual int GetAmountDelta(const std::string& key) const = 0;
};

}  // namespace modules::away::Secondary
