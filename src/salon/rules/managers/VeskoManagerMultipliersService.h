/*
 * Turns the bonus values of managers into multipliers, percents and offline time. Each public
 * getter goes through one of two private lookups, which hold the only check for a missing manager
 * service. Nothing is cached, so a newly hired manager counts from the next call.
 */
#pragma once

#include <memory>
#include <utility>

#include "modules/managers/Primary/IManagerService.h"
#include "salon/rules/managers/IVeskoManagerMultipliersService.h"

namespace salon::rules {

// The managers' multipliers read from the manager service: "Total" from the best hired manager of a
// type, "Max" from the best record of that type. Percents are the multipliers × 100, truncated.
class VeskoManagerMultipliersService : public IVeskoManagerMultipliersService {
  public:
    explicit VeskoManagerMultipliersService(
        std::shared_ptr<modules::managers::Primary::IManagerService> managers)
        : managers_(std::move(managers)) {}

    // The hired bonus is added to 1, so 0.5 gives 1.5 and a percent of 150. With no bonus the
    // multiplier is 1 and leaves profits unchanged.
    [[nodiscard]] float GetTotalProfitsMultiplier() const override { return 1.0f + Hired("Profits"); }
    [[nodiscard]] int GetTotalProfitsPercent() const override { return Percent(GetTotalProfitsMultiplier()); }
    // Offline time is the plain value with its fraction dropped, not a multiplier: 2.75 gives 2.
    [[nodiscard]] int GetTotalExtraOfflineTime() const override { return static_cast<int>(Hired("Offline")); }
    // The best record value alone, without the 1.
    [[nodiscard]] float GetMaxProfitsMultiplier() const override { return Best("Profits"); }
    // Covers the bonus alone, so a best record of 0.5 gives 50 here, while the same value hired
    // gives 150 in GetTotalProfitsPercent.
    [[nodiscard]] int GetMaxProfitsPercent() const override { return Percent(GetMaxProfitsMultiplier()); }
    [[nodiscard]] int GetMaxExtraOfflineTime() const override { return static_cast<int>(Best("Offline")); }

    // Includes the 1, unlike GetMaxProfitsMultiplier, so it can be compared directly with the
    // total reputation multiplier.
    [[nodiscard]] float GetMaxReputationMultiplier() const override { return 1.0f + Best("Reputation"); }
    [[nodiscard]] int GetMaxReputationPercent() const override {
        return Percent(GetMaxReputationMultiplier());
    }
    [[nodiscard]] float GetTotalReputationMultiplier() const override { return 1.0f + Hired("Reputation"); }
    [[nodiscard]] int GetTotalReputationPercent() const override {
        return Percent(GetTotalReputationMultiplier());
    }

  private:
    // The cast cuts toward zero and does not round: 1.125 becomes 112.5 and then 112.
    [[nodiscard]] static int Percent(float multiplier) { return static_cast<int>(multiplier * 100.0f); }
    // The type text must equal the type in the manager records exactly. Without a service the
    // bonus is 0, which leaves the totals at 1, or 100 percent.
    [[nodiscard]] float Hired(const char* type) const {
        return managers_ ? managers_->GetUnlockedManagerBonusByType(type) : 0.0f;
    }
    [[nodiscard]] float Best(const char* type) const {
        return managers_ ? managers_->GetManagerMaxBonusByType(type) : 0.0f;
    }

    std::shared_ptr<modules::managers::Primary::IManagerService> managers_;
};

}  // namespace salon::rules
