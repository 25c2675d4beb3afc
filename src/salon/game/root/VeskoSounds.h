#pragma once

namespace salon::game::root {

// Sound names played by the game code.
struct VeskoSounds {
    static constexpr const char* CARD_LEVEL_UP = "lvl_up";
    static constexpr const char* CARD_SHOW_UP = "collect_truck_1";
};

}  // namespace salon::game::root
