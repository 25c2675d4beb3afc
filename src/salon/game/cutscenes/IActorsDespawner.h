#pragma once

namespace salon::game::cutscenes {

// Removes every cut-scene actor from the salon (and from the doors it stood in); the actors feature binds it.
class IActorsDespawner {
  public:
    virtual ~IActorsDespawner() = default;
    virtual void DespawnAll() = 0;
};

}  // namespace salon::game::cutscenes
