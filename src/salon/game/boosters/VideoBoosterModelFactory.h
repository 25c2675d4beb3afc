#pragma once

#include <memory>

#include "salon/rules/offers/boosters/Secondary/IVideoBoosterPorts.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"

namespace salon::game::boosters {

// A salon booster model over the record; an empty draw uses a random source of its own.
class VideoBoosterModelFactory final : public rules::Secondary::IVideoBoosterModelFactory {
  public:
    explicit VideoBoosterModelFactory(rules::VeskoVideoBoosterModel::Draw draw = {})
        : draw_(std::move(draw)) {}

    // None for a record that is not the salon's.
    [[nodiscard]] std::shared_ptr<rules::VideoBoosterModel> Create(
        std::shared_ptr<const rules::VideoBoosterStaticModel> record) override;

  private:
    rules::VeskoVideoBoosterModel::Draw draw_;
};

}  // namespace salon::game::boosters
