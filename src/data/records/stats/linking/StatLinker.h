#pragma once

#include <memory>
#include <utility>

#include "data/records/stats/EStatValueType.h"
#include "data/records/stats/IStat.h"

namespace data::records::stats {
class Stat;
}

namespace data::records::stats::linking {

// Feeds a share of a source stat into the stat it is added to, at one level: the level read from the
// source is the level written in the target. The source is not kept alive by the linker; once it is gone
// it feeds nothing.
class StatLinker {
  public:
    StatLinker(const std::shared_ptr<IStat>& stat, EStatValueType valueType)
        : valueType(valueType), stat_(stat) {}
    virtual ~StatLinker() = default;
    StatLinker(const StatLinker&) = delete;
    StatLinker& operator=(const StatLinker&) = delete;

    // The source stat; none once it is gone.
    [[nodiscard]] std::shared_ptr<IStat> Stat() const { return stat_.lock(); }

    virtual void ApplyTo(stats::Stat& stat) = 0;
    virtual void UnApplyFrom(stats::Stat& stat) = 0;

    EStatValueType valueType;

  private:
    std::weak_ptr<IStat> stat_;
};

}  // namespace data::records::stats::linking
