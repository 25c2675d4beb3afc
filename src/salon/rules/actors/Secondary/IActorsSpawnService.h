#pragma once

#include <memory>

#include "salon/rules/actors/eActorType.h"
#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/styles/StyleColor.h"

namespace salon::rules {
class ActorController;
class ClientActorController;
}  // namespace salon::rules

namespace salon::rules::Secondary {

// Turns actor requests into people of the scene (the game implements it).
class IActorsSpawnService {
  public:
    virtual ~IActorsSpawnService() = default;
    // An actor of the people type that fits `type`, under a free id, placed in the world; none when the
    // people system could not make it.
    virtual std::shared_ptr<ActorController> Spawn(eActorType type, eDialogCharacterType name) = 0;
    // A client actor (random when both indices are -1, else specific) with the two colours in its model.
    virtual std::shared_ptr<ClientActorController> SpawnClient(int hair, int beard, eStyleColorType hairColor,
                                                               eStyleColorType beardColor) = 0;
    // Removes the actor from the people system, which disposes it.
    virtual void Despawn(ActorController& actor) = 0;
};

}  // namespace salon::rules::Secondary
