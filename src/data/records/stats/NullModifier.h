#pragma once

#include <memory>

#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// The modifier that changes nothing: type NONE, value 0, ID "null modifier", level Modified, not
// permanent. One shared instance stands wherever no modifier could be made.
class NullModifier : public StatModifier {
  public:
    NullModifier();

    [[nodiscard]] static const std::shared_ptr<StatModifier>& Instance();

    void ApplyTo(Stat&) override {}
    void UnApplyFrom(Stat&) override {}
};

}  // namespace data::records::stats
