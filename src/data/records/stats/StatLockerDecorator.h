#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/records/stats/IStat.h"
#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// Wraps a stat and keeps it within limits: an add or multiply modifier (or a kind derived from one) that
// would take the current value past a limit reaches the wrapped stat as a substitute add modifier at level
// Modified, with the original's type, ID and permanence, that stops at the limit. The outcome checked is
// current + value for an add, current + current x value for a multiply. Every other modifier is passed on
// as it is. Type, values and streams are the wrapped stat's.
class StatLockerDecorator : public IStat {
  public:
    explicit StatLockerDecorator(std::shared_ptr<IStat> statToDecorate);

    [[nodiscard]] const std::shared_ptr<IStat>& Decorated() const { return stat_; }

    [[nodiscard]] const StatType& Type() const override { return stat_->Type(); }
    [[nodiscard]] float GetValue(EStatValueType valueType) const override {
        return stat_->GetValue(valueType);
    }
    [[nodiscard]] float GetBaseValue() const override { return stat_->GetBaseValue(); }
    [[nodiscard]] float GetCurrentValue() const override { return stat_->GetCurrentValue(); }

    void AddModifier(std::shared_ptr<StatModifier> modifier) override;
    // Deletes the substitutes made for the modifier; a modifier that was passed on as it is is deleted from
    // the wrapped stat.
    void DeleteModifier(const std::shared_ptr<StatModifier>& modifier) override;
    // Passed on; the substitutes stay listed under their originals.
    void ClearModifiers() override { stat_->ClearModifiers(); }

    [[nodiscard]] StatValueStream Where(StatValueStream::Predicate predicate) const override {
        return stat_->Where(std::move(predicate));
    }
    [[nodiscard]] StatValueStream SubscribeOnValueChange() const override {
        return stat_->SubscribeOnValueChange();
    }
    [[nodiscard]] StatValueStream OnValueDecreased() const override { return stat_->OnValueDecreased(); }

  protected:
    // The amount to add instead of a modifier whose outcome would be `outcome`, or none to pass it on.
    [[nodiscard]] virtual std::optional<float> Substitute(float outcome, float base, float current) const = 0;

  private:
    using Substitutes = std::vector<std::shared_ptr<StatModifier>>;

    std::shared_ptr<IStat> stat_;
    std::vector<std::pair<std::shared_ptr<StatModifier>, Substitutes>> substitutes_;  // by original
};

}  // namespace data::records::stats
