/*
 * Defines the sub-states of clients, employees and decorative people and ties each value to the
 * text that names its sub-machine. SubStateName picks the JsonEnumNames overload by the enum's
 * type and scans its table, so an enumerator, its table row and the sub-machine's name have to
 * change together.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::game::people::fsm {

// The behaviour sub-states of each kind of person. The name of a value is the name of the sub-machine
// that stands for it; Selector is the root machine.
enum class eClientState {
    // Zero, so a value-initialised state, such as the default of PeopleFSM::state_, stands for the
    // root machine.
    Selector = 0,
    EnterShop = 1,
    Queue = 2,
    Reception = 3,
    Shampoo = 4,
    Cutting = 5,
    Paying = 6,
    ExitShop = 7,
    Waiting = 8,
};

// The parameter only selects the overload; its value is not read. An enumerator without a row here
// gets an empty name from SubStateName.
constexpr auto JsonEnumNames(eClientState) {
    using E = eClientState;
    return std::to_array<std::pair<E, std::string_view>>({{E::Selector, "Selector"},
                                                          {E::EnterShop, "EnterShop"},
                                                          {E::Queue, "Queue"},
                                                          {E::Reception, "Reception"},
                                                          {E::Shampoo, "Shampoo"},
                                                          {E::Cutting, "Cutting"},
                                                          {E::Paying, "Paying"},
                                                          {E::ExitShop, "ExitShop"},
                                                          {E::Waiting, "Waiting"}});
}

// Numbers 0 and 3 to 6 match eClientState, the rest do not: 2 is Idle here and Queue there, so a
// raw number means nothing without its enum.
enum class eEmployeeState {
    Selector = 0,
    WakeUp = 1,
    Idle = 2,
    Reception = 3,
    Shampoo = 4,
    Cutting = 5,
    Paying = 6,
    Sleep = 7,
    Deactivate = 8,
};

constexpr auto JsonEnumNames(eEmployeeState) {
    using E = eEmployeeState;
    return std::to_array<std::pair<E, std::string_view>>({{E::Selector, "Selector"},
                                                          {E::WakeUp, "WakeUp"},
                                                          {E::Idle, "Idle"},
                                                          {E::Reception, "Reception"},
                                                          {E::Shampoo, "Shampoo"},
                                                          {E::Cutting, "Cutting"},
                                                          {E::Paying, "Paying"},
                                                          {E::Sleep, "Sleep"},
                                                          {E::Deactivate, "Deactivate"}});
}

// WakeUp and Idle have the same numbers as in eEmployeeState, but Sleep is 3 here and 7 there.
enum class ePropPeopleState {
    Selector = 0,
    WakeUp = 1,
    Idle = 2,
    Sleep = 3,
};

constexpr auto JsonEnumNames(ePropPeopleState) {
    using E = ePropPeopleState;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::Selector, "Selector"}, {E::WakeUp, "WakeUp"}, {E::Idle, "Idle"}, {E::Sleep, "Sleep"}});
}

// The value's name (the sub-machine's name); empty for a value outside the table.
template <class T>
constexpr std::string_view SubStateName(T value) {
    // T{} serves only to choose the table. For eClientState::Queue the scan passes Selector and
    // EnterShop, then returns "Queue".
    for (const auto& [entry, name] : JsonEnumNames(T{})) {
        // The view points at a string literal, so it stays valid after the temporary table is
        // destroyed.
        if (entry == value) return name;
    }
    return {};
}

}  // namespace salon::game::people::fsm
