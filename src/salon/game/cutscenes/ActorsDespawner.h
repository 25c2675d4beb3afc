#pragma once

#include <memory>

#include "salon/game/cutscenes/IActorsDespawner.h"

namespace modules::city::Primary {
class ICitySystem;
}
namespace salon::rules {
class IActorsSystem;
}

namespace salon::game::cutscenes {

// Despawns every actor of the actors system, first taking each one out of the city's door sensors so that
// no door stays open for an actor that stood in it.
class ActorsDespawner final : public IActorsDespawner {
  public:
    ActorsDespawner(std::weak_ptr<rules::IActorsSystem> actors,
                    std::weak_ptr<modules::city::Primary::ICitySystem> cities)
        : actors_(std::move(actors)), cities_(std::move(cities)) {}

    void DespawnAll() override;

  private:
    std::weak_ptr<rules::IActorsSystem> actors_;
    std::weak_ptr<modules::city::Primary::ICitySystem> cities_;
};

}  // namespace salon::game::cutscenes
