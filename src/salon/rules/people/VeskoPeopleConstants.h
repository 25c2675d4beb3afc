/*
 * Collects the strings by which code, state machines and animations refer to the same thing. They
 * are matched as text, so a changed value here must be changed in the data that uses it as well.
 */
#pragma once

#include <string_view>

namespace salon::rules {

// Names the people state machines and the game's actions share with the code.
struct VeskoPeopleConstants {
    // Animator integer that takes the numeric value of PeopleWalkType, for example 1 for Run and 5
    // for Skating.
    static constexpr std::string_view WALK_ATTRIBUTE = "walkType";
    static constexpr std::string_view IDLE_TRIGGER = "goToIdle";
    // People record id of the main character.
    static constexpr std::string_view MAIN_CHARACTER_ID = "MAINCHARACTER_ZEDQUARLOW";
    static constexpr std::string_view EMPLOYEE_DEACTIVATION_EVENT = "EMPLOYEE_REPLACED";
    static constexpr std::string_view START_JOB_EVENT = "JOB_STARTED";
    static constexpr std::string_view ASK_HAIR_ANIMATION = "client_ask_hair";
    static constexpr std::string_view ASK_BEARD_ANIMATION = "client_ask_beard";
    static constexpr std::string_view EMPLOYEE_RECEPTION_EVENT = "EMPLOYEE_RECEPTION";
    static constexpr std::string_view WAITING_AREA_SPOT_FOUND_EVENT = "WAITING_AREA_SPOT_FOUND";
    static constexpr std::string_view GAMEPLAY_NAVIGATION_COMPLETED_EVENT = "GAMEPLAY_NAVIGATION_COMPLETED";
    static constexpr std::string_view EMPLOYEE_WORK_AREA_SWAP_EVENT = "EMPLOYEE_WORK_AREA_SWAP";
    static constexpr std::string_view WAIT_TIMEOUT_EVENT = "WAIT_TIMEOUT";
    static constexpr std::string_view WAIT_FINISHED_EVENT = "WAIT_FINISHED";
    static constexpr std::string_view RECEPTION_CLOSED_EVENT = "RECEPTION_CLOSED";
    // Record type that marks the people served by IPropPeopleStaticModelsService; those records
    // are what PropPeopleSystem spawns.
    static constexpr std::string_view PROP_PEOPLE_TYPE = "PropPeople";
};

}  // namespace salon::rules
