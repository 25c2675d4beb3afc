/*
 * Names the fixed texts that zone types and ids are compared with. They are compile-time views
 * over string literals, so they stay valid for the whole run and need no setup.
 */
#pragma once

#include <array>
#include <string_view>

namespace salon::rules {

// The texts salon zones are recognised by.
struct VeskoZoneConstants {
    static constexpr std::string_view CUTTING_HAIR_CHAIR_TYPE = "ChairCut";
    static constexpr std::string_view SHAMPOO_CHAIR_TYPE = "ShampooChair";
    static constexpr std::string_view RECEPTION_AREA_ID = "B_RECEPTION_AREA";
    // The same text is written out again in WAITING_AREAS_IDS, so a change here has to be made
    // there too.
    static constexpr std::string_view WAITING_AREA_ID = "B_WAITING_AREA";
    static constexpr std::string_view SELLING_STAND_ID = "B_SELLING_STAND";
    static constexpr std::string_view HOT_TOWEL_ID = "B_HOT_TOWEL";
    static constexpr std::string_view COFFEE_MACHINE_ID = "B_COFFEE_MACHINE";
    static constexpr std::string_view ADVERTISING_SIGN_ID = "B_ADVERTISING_SIGN";
    static constexpr std::string_view TAVERN_AREA_TEMPLATE_ID = "B_TAVERN_AREA";
    // The zones in which clients sit and wait.
    static constexpr std::array<std::string_view, 2> WAITING_AREAS_IDS = {"B_WAITING_AREA",
                                                                          "B_TAVERN_COUNTER"};
};

}  // namespace salon::rules
