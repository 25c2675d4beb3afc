#pragma once

#include <memory>

#include "data/records/stats/EStatValueType.h"
#include "data/records/stats/StatType.h"
#include "data/records/stats/StatValueStream.h"

namespace data::records::stats {

class StatModifier;

// A statistic with one value per level and the modifiers that change them.
class IStat {
  public:
    virtual ~IStat() = default;

    [[nodiscard]] virtual const StatType& Type() const = 0;
    // The value of that level; 0 for a level the stat does not have.
    [[nodiscard]] virtual float GetValue(EStatValueType valueType) const = 0;
    // The equipped value.
    [[nodiscard]] virtual float GetBaseValue() const = 0;
    // The modified value.
    [[nodiscard]] virtual float GetCurrentValue() const = 0;
    virtual void AddModifier(std::shared_ptr<StatModifier> modifier) = 0;
    virtual void DeleteModifier(const std::shared_ptr<StatModifier>& modifier) = 0;
    virtual void ClearModifiers() = 0;
    // The modified value's changes that pass the predicate.
    [[nodiscard]] virtual StatValueStream Where(StatValueStream::Predicate predicate) const = 0;
    // The modified value's changes.
    [[nodiscard]] virtual StatValueStream SubscribeOnValueChange() const = 0;
    // The modified value's changes to a value below the one before.
    [[nodiscard]] virtual StatValueStream OnValueDecreased() const = 0;
};

}  // namespace data::records::stats
