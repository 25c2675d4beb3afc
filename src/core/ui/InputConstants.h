#pragma once

#include <optional>

namespace core::ui {

// Values of the input filter (FilteredInputModule::clickableObject).
struct InputConstants {
    // A name no object bears: as the filter it blocks every click.
    static constexpr const char* LOCK_ALL_FILTER = "OALVHRL_AWJNLF_354";
    // Blocks every click but on an object of this name; the back key still reaches the menus.
    static constexpr const char* BACK_BUTTON_NAME = "BackButton";
    // No filter.
    static constexpr std::nullopt_t NO_FILTER = std::nullopt;
};

}  // namespace core::ui
