/*
 * Defines five enums and, beside each, a constexpr table pairing every member with its spelling.
 * Each JsonEnumNames overload takes a value of its enum only so that the type selects the table;
 * the parameter is unnamed and never read. UpgradeModel turns the text fields of its record into
 * these types on request. A member and its table row have to be added together, because the
 * compiler does not compare the two lists.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

// The kinds of upgrade. Game data names them by exact member name.
namespace salon::rules {

// Passive is the zero member, so a value-initialised eUpgradeType is Passive.
enum class eUpgradeType { Passive = 0, Active = 1 };
constexpr auto JsonEnumNames(eUpgradeType) {
    using E = eUpgradeType;
    // std::to_array takes the length from the list, so a new row needs no size changed. The views
    // point at string literals, which live as long as the program.
    return std::to_array<std::pair<E, std::string_view>>({{E::Passive, "Passive"}, {E::Active, "Active"}});
}

// Members count up from Global, so Hair is 1 and Marketing is 9. Inserting one in the middle
// shifts the number of each later member, while the name table still holds, since it refers to
// members and not to numbers.
enum class eUpgradeSystemType {
    Global = 0,
    Hair,
    Beard,
    Queue,
    Boost,
    Minigame,
    ClientGeneration,
    SellingStand,
    BarWaiting,
    Marketing,
};
constexpr auto JsonEnumNames(eUpgradeSystemType) {
    using E = eUpgradeSystemType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Global, "Global"},
                                                          {E::Hair, "Hair"},
                                                          {E::Beard, "Beard"},
                                                          {E::Queue, "Queue"},
                                                          {E::Boost, "Boost"},
                                                          {E::Minigame, "Minigame"},
                                                          {E::ClientGeneration, "ClientGeneration"},
                                                          {E::SellingStand, "SellingStand"},
                                                          {E::BarWaiting, "BarWaiting"},
                                                          {E::Marketing, "Marketing"}});
}

// Here the zero member is Unknown, so a value-initialised variable names no real subsystem. The
// count ends with TickMultiplier3 at 13.
enum class eUpgradeSubSystemType {
    Unknown = 0,
    General,
    Basic,
    Advanced,
    Elaborated,
    Accept,
    Waiting,
    DoubleChance,
    TripleChance,
    ItemA,
    ItemB,
    TickMultiplier1,
    TickMultiplier2,
    TickMultiplier3,
};
constexpr auto JsonEnumNames(eUpgradeSubSystemType) {
    using E = eUpgradeSubSystemType;
    // Each row carries its own member, so the order of the rows does not decide which name belongs
    // to which member.
    return std::to_array<std::pair<E, std::string_view>>({{E::Unknown, "Unknown"},
                                                          {E::General, "General"},
                                                          {E::Basic, "Basic"},
                                                          {E::Advanced, "Advanced"},
                                                          {E::Elaborated, "Elaborated"},
                                                          {E::Accept, "Accept"},
                                                          {E::Waiting, "Waiting"},
                                                          {E::DoubleChance, "DoubleChance"},
                                                          {E::TripleChance, "TripleChance"},
                                                          {E::ItemA, "ItemA"},
                                                          {E::ItemB, "ItemB"},
                                                          {E::TickMultiplier1, "TickMultiplier1"},
                                                          {E::TickMultiplier2, "TickMultiplier2"},
                                                          {E::TickMultiplier3, "TickMultiplier3"}});
}

// As with the subsystem, 0 is Unknown rather than a usable resource; Price, the last, is 8.
enum class eUpgradeResourceType {
    Unknown = 0,
    Money,
    Reputation,
    Time,
    MaxGauge,
    Power,
    Fidelity,
    Chance,
    Price
};
constexpr auto JsonEnumNames(eUpgradeResourceType) {
    using E = eUpgradeResourceType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Unknown, "Unknown"},
                                                          {E::Money, "Money"},
                                                          {E::Reputation, "Reputation"},
                                                          {E::Time, "Time"},
                                                          {E::MaxGauge, "MaxGauge"},
                                                          {E::Power, "Power"},
                                                          {E::Fidelity, "Fidelity"},
                                                          {E::Chance, "Chance"},
                                                          {E::Price, "Price"}});
}

enum class eUpgradeReachType { Global = 0, WorkArea = 1 };
constexpr auto JsonEnumNames(eUpgradeReachType) {
    using E = eUpgradeReachType;
    // "Global" is also a name in the eUpgradeSystemType table. The two cannot be confused, because
    // the enums are scoped and each has its own overload.
    return std::to_array<std::pair<E, std::string_view>>({{E::Global, "Global"}, {E::WorkArea, "WorkArea"}});
}

}  // namespace salon::rules
