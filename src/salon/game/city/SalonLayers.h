#pragma once

#include "platform/physics/LayerNames.h"

namespace salon::game::city {

// The object layers of the salon's scenes (the city scene's objects carry these numbers): everything the
// world camera draws in play is on "Gameplay", cut-scene props on "Cutscene", and the zones' tap boxes on
// "ZoneSelection", the only layer the select service's ray tests. The engine's layer table holds only
// the built-in names, so whoever makes the game's physics world names these first.
struct SalonLayers {
    static constexpr int Gameplay = 8;
    static constexpr int Cutscene = 9;
    static constexpr int ZoneSelection = 10;

    static void Name(platform::physics::LayerNames& layers) {
        layers.SetName(Gameplay, "Gameplay");
        layers.SetName(Cutscene, "Cutscene");
        layers.SetName(ZoneSelection, "ZoneSelection");
    }
};

}  // namespace salon::game::city
