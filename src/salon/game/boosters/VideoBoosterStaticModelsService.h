/*
 * Gives the booster rules access to the game data's boosters by id, behind an interface of theirs.
 * It holds the data by shared pointer and keeps no list of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/offers/boosters/Secondary/IVideoBoosterPorts.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::boosters {

// The boosters table of the game data.
class VideoBoosterStaticModelsService final : public rules::Secondary::IVideoBoosterStaticModelsService {
  public:
    explicit VideoBoosterStaticModelsService(std::shared_ptr<VeskoGameStaticModel> gameStaticModel)
        : gameStaticModel_(std::move(gameStaticModel)) {}

    // In table order.
    [[nodiscard]] std::vector<std::string> BoosterIds() const override;
    [[nodiscard]] std::shared_ptr<const rules::VideoBoosterStaticModel> Find(
        const std::string& id) const override;

  private:
    // May be null; both methods check it before reading, and a new method has to do the same.
    std::shared_ptr<VeskoGameStaticModel> gameStaticModel_;
};

}  // namespace salon::game::boosters
