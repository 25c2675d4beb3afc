#pragma once

#include <memory>

#include "salon/rules/actors/Secondary/IActorsStyleService.h"

namespace platform {
class Random;
}
namespace salon::rules {
class IStylesSystem;
}

namespace salon::game::cutscenes {

// Picks the styles client actors wear from the styles system.
class ActorsStyleService final : public rules::Secondary::IActorsStyleService {
  public:
    ActorsStyleService(std::shared_ptr<rules::IStylesSystem> stylesSystem,
                       std::shared_ptr<platform::Random> random);

    std::shared_ptr<rules::StyleController> GetStyle(rules::eStyleType type, int blueprintIndex) override;
    std::shared_ptr<rules::StyleController> GetRandomStyle(rules::eStyleType type) override;

  private:
    std::shared_ptr<rules::IStylesSystem> stylesSystem_;
    std::shared_ptr<platform::Random> random_;
};

}  // namespace salon::game::cutscenes
