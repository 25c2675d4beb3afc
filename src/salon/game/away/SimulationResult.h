/*
 * Holds the outcome of a run: the two elapsed times are fixed at construction, while the money
 * figures start at 0 and are overwritten by their setters. The balance is worked out on each call
 * and not stored, so it follows either setter. Deltas add up per key in an ordered map.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "modules/away/Secondary/IAwaySimulationResult.h"

namespace salon::game::away {

// What the offline simulation produced: the money to offer, the game and real time it covered and a
// per-key delta table (the salon writes none).
class SimulationResult : public modules::away::Secondary::IAwaySimulationResult {
  public:
    SimulationResult(int gameTimeElapsed, int realTimeElapsed)
        : gameTimeElapsed_(gameTimeElapsed), realTimeElapsed_(realTimeElapsed) {}

    [[nodiscard]] double MoneyGenerated() const override { return moneyGenerated_; }
    void SetMoneyGenerated(double value) override { moneyGenerated_ = value; }
    [[nodiscard]] double MoneySpent() const override { return moneySpent_; }
    void SetMoneySpent(double value) override { moneySpent_ = value; }
    // Goes below zero when more was spent than generated: 100 generated and 130 spent give -30.
    [[nodiscard]] double MoneyBalance() const override { return moneyGenerated_ - moneySpent_; }
    [[nodiscard]] int GameTimeElapsed() const override { return gameTimeElapsed_; }
    [[nodiscard]] int RealTimeElapsed() const override { return realTimeElapsed_; }
    [[nodiscard]] std::vector<std::string> DeltaKeys() const override;
    // A new key starts at 0, so adding 5 and then -2 leaves 3. A key whose sum returns to 0 stays
    // listed.
    void AddAmountDelta(const std::string& key, int delta) override { deltas_[key] += delta; }
    [[nodiscard]] int GetAmountDelta(const std::string& key) const override;

  private:
    double moneyGenerated_ = 0;
    double moneySpent_ = 0;
    int gameTimeElapsed_ = 0;
    int realTimeElapsed_ = 0;
    std::map<std::string, int> deltas_;
};

}  // namespace salon::game::away
