#pragma once

#include "platform/physics/PhysicsWorld.h"

namespace salon::game::city {

// The object layers of the salon's scenes (the city scene's objects carry these numbers): everything the
// world camera draws in play is on "Gameplay", cut-scene props on "Cutscene", and the zones' tap boxes on
// "ZoneSelection", the only layer the select service's ray tests; the people's views are on "People".
// The engine's layer table holds only the built-in names, so whoever makes the game's physics world sets
// these up first.
struct SalonLayers {
    static constexpr int Gameplay = 8;
    static constexpr int Cutscene = 9;
    static constexpr int ZoneSelection = 10;
    static constexpr int People = 11;

    // Names the layers. People do not touch each other: nothing listens for a person meeting a person, and
    // hundreds of them stand close together in queues and on the street.
    static void SetUp(platform::physics::PhysicsWorld& physics) {
        auto& layers = physics.layers();
        layers.SetName(Gameplay, "Gameplay");
        layers.SetName(Cutscene, "Cutscene");
        layers.SetName(ZoneSelection, "ZoneSelection");
        layers.SetName(People, "People");
        physics.IgnoreLayerCollision(People, People);
    }
};

}  // namespace salon::game::city
