#pragma once

#include "data/records/stats/linking/StatLinker.h"

namespace data::records::stats::linking {

// Feeds the source's value times the ratio, cut toward zero to a whole number. Un-applying takes off the
// amount the source gives at that moment.
class RatioBasedLinker : public StatLinker {
  public:
    RatioBasedLinker(const std::shared_ptr<IStat>& stat, float ratio, EStatValueType valueType)
        : StatLinker(stat, valueType), ratio_(ratio) {}

    [[nodiscard]] float Ratio() const { return ratio_; }
    // What the linker feeds now.
    [[nodiscard]] float Amount() const;

    void ApplyTo(stats::Stat& stat) override;
    void UnApplyFrom(stats::Stat& stat) override;

  private:
    float ratio_;
};

}  // namespace data::records::stats::linking
