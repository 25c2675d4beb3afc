#pragma once

#include <functional>
#include <memory>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/Secondary/IVideoBoosterPorts.h"

namespace salon::game::boosters {

// Makes the booster the record's type names; an unknown type gets the money booster.
class VideoBoosterControllerFactory final : public rules::Secondary::IVideoBoosterControllerFactory {
  public:
    static constexpr const char* SOFT_CURRENCY = "SOFT_CURRENCY";
    static constexpr const char* HARD_CURRENCY = "HARD_CURRENCY";
    static constexpr const char* MORE_CLIENTS = "MORE_CLIENTS";
    static constexpr const char* HAPPY_CLIENTS = "HAPPY_CLIENTS";
    static constexpr const char* REPUTATION_CURRENCY = "REPUTATION_CURRENCY";
    static constexpr const char* STAMINA_BONUS = "STAMINA_BONUS";

    // The services are gathered per booster: the events listener needs the booster system that holds
    // this factory.
    explicit VideoBoosterControllerFactory(std::function<VideoBoosterServices()> services)
        : services_(std::move(services)) {}

    // None for a model that is not the salon's.
    [[nodiscard]] std::shared_ptr<rules::VideoBoosterController> Create(
        std::shared_ptr<rules::VideoBoosterModel> model) override;

  private:
    std::function<VideoBoosterServices()> services_;
};

}  // namespace salon::game::boosters
