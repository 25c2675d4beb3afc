#pragma once

#include <memory>
#include <string>

#include "salon/rules/offers/boosters/Secondary/IVideoBoosterPorts.h"

namespace salon::game::boosters {

// Boosters have no view in the world: the HUD's tab and the booster popup show them.
class VideoBoosterViewProvider final : public rules::Secondary::IVideoBoosterViewProvider {
  public:
    [[nodiscard]] std::shared_ptr<rules::Secondary::IVideoBoosterView> GetView(const std::string&) override {
        return nullptr;
    }
};

}  // namespace salon::game::boosters
