#pragma once

#include <memory>

#include "data/records/stats/IStat.h"

namespace data::records::stats {

// The stat answered where a collection has none: type NONE, every value 0, every modifier operation
// ignored, streams that never emit. One shared instance.
class NullStat : public IStat {
  public:
    [[nodiscard]] static const std::shared_ptr<NullStat>& Instance();

    [[nodiscard]] const StatType& Type() const override { return StatType::NONE(); }
    [[nodiscard]] float GetValue(EStatValueType) const override { return 0.0f; }
    [[nodiscard]] float GetBaseValue() const override { return 0.0f; }
    [[nodiscard]] float GetCurrentValue() const override { return 0.0f; }
    void AddModifier(std::shared_ptr<StatModifier>) override {}
    void DeleteModifier(const std::shared_ptr<StatModifier>&) override {}
    void ClearModifiers() override {}
    [[nodiscard]] StatValueStream Where(StatValueStream::Predicate) const override { return {}; }
    [[nodiscard]] StatValueStream SubscribeOnValueChange() const override { return {}; }
    [[nodiscard]] StatValueStream OnValueDecreased() const override { return {}; }
};

}  // namespace data::records::stats
