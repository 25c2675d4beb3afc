/*
 * Defines the salon's enums and, for each, a JsonEnumNames overload that pairs its values with
 * their text. The overload's parameter is unnamed and never read: its type alone selects the
 * table, and since the function sits in the enum's namespace, an unqualified call from generic
 * code elsewhere can find it by argument-dependent lookup. The tables are written by hand, so a
 * new enumerator needs its own row as well.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

// The salon's zone, slot and job kinds. Game data names them by exact member name.
namespace salon::rules {

// Zero is Unknown, so a value-initialised eZoneType is no real zone kind. With the numbers written
// out, reordering the lines changes no value.
enum class eZoneType {
    Unknown = 0,
    ReceptionArea = 1,
    ChairCut = 2,
    ShampooChair = 3,
    WaitingArea = 4,
    SellingStand = 5,
    QuarterArea = 6,
    HotTowel = 7,
    CoffeeMachine = 8,
    AdvertisingSign = 9,
    TavernCounter = 10,
};
constexpr auto JsonEnumNames(eZoneType) {
    using E = eZoneType;
    // The pair type is spelled out because to_array cannot deduce it from nested braces. The
    // length is deduced from the rows, so adding one needs no count to be changed.
    return std::to_array<std::pair<E, std::string_view>>({{E::Unknown, "Unknown"},
                                                          {E::ReceptionArea, "ReceptionArea"},
                                                          {E::ChairCut, "ChairCut"},
                                                          {E::ShampooChair, "ShampooChair"},
                                                          {E::WaitingArea, "WaitingArea"},
                                                          {E::SellingStand, "SellingStand"},
                                                          {E::QuarterArea, "QuarterArea"},
                                                          {E::HotTowel, "HotTowel"},
                                                          {E::CoffeeMachine, "CoffeeMachine"},
                                                          {E::AdvertisingSign, "AdvertisingSign"},
                                                          {E::TavernCounter, "TavernCounter"}});
}

// The zone template holds this as text in controllerType, so renaming a member's text affects
// which data matches it.
enum class eControllerType { Unknown = 0, Upgradeable = 1 };
constexpr auto JsonEnumNames(eControllerType) {
    using E = eControllerType;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::Unknown, "Unknown"}, {E::Upgradeable, "Upgradeable"}});
}

// The salon's two work areas, each with its own reception, staff and waiting zone.
enum class eWorkAreaType { None = 0, ZezuvIder = 1, CoffeeShop = 2 };
// Counts None too, so an array of this size can be indexed directly by the enum value, 0 to 2. It
// has to grow with a new work area.
inline constexpr int kWorkAreaTypeCount = 3;
// None has a row of its own, but the VeskoZoneModel constructor replaces it with ZezuvIder when it
// resolves a zone's area.
constexpr auto JsonEnumNames(eWorkAreaType) {
    using E = eWorkAreaType;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::None, "None"}, {E::ZezuvIder, "ZezuvIder"}, {E::CoffeeShop, "CoffeeShop"}});
}

// The type number a salon slot view reports.
enum class eSlotType {
    // Slot views report the number and not the name, so an existing number has to keep its
    // meaning; a new kind can take the next free one, 13.
    Idle = 0,
    Use = 1,
    Client = 2,
    Employee = 3,
    Cutscene = 4,
    ClientAttending = 5,
    ClientPaying = 6,
    EmployeeAttending = 7,
    EmployeePaying = 8,
    ClientHair = 9,
    ClientBeard = 10,
    EmployeeHair = 11,
    EmployeeBeard = 12,
};
// Each row carries its own value, so the order of the rows does not affect which name belongs to
// which number.
constexpr auto JsonEnumNames(eSlotType) {
    using E = eSlotType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Idle, "Idle"},
                                                          {E::Use, "Use"},
                                                          {E::Client, "Client"},
                                                          {E::Employee, "Employee"},
                                                          {E::Cutscene, "Cutscene"},
                                                          {E::ClientAttending, "ClientAttending"},
                                                          {E::ClientPaying, "ClientPaying"},
                                                          {E::EmployeeAttending, "EmployeeAttending"},
                                                          {E::EmployeePaying, "EmployeePaying"},
                                                          {E::ClientHair, "ClientHair"},
                                                          {E::ClientBeard, "ClientBeard"},
                                                          {E::EmployeeHair, "EmployeeHair"},
                                                          {E::EmployeeBeard, "EmployeeBeard"}});
}

// Marks a slot that cut-scenes address.
enum class eCutsceneSlotType {
    // Only the first value is written out and the rest count up from it, so each number is one
    // below its suffix: Cutscene_05 is 4. Inserting a member in the middle would shift all later
    // ones. Zero is a real slot here, so the absence of a cut-scene mark has to be expressed
    // outside the enum.
    Cutscene_01 = 0,
    Cutscene_02,
    Cutscene_03,
    Cutscene_04,
    Cutscene_05,
    Cutscene_06,
    Cutscene_07,
    Cutscene_08,
    Cutscene_09,
    Cutscene_10,
    Cutscene_11,
    Cutscene_12,
};
// The leading zero is part of the text: "Cutscene_01" has a row, "Cutscene_1" has none.
constexpr auto JsonEnumNames(eCutsceneSlotType) {
    using E = eCutsceneSlotType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Cutscene_01, "Cutscene_01"},
                                                          {E::Cutscene_02, "Cutscene_02"},
                                                          {E::Cutscene_03, "Cutscene_03"},
                                                          {E::Cutscene_04, "Cutscene_04"},
                                                          {E::Cutscene_05, "Cutscene_05"},
                                                          {E::Cutscene_06, "Cutscene_06"},
                                                          {E::Cutscene_07, "Cutscene_07"},
                                                          {E::Cutscene_08, "Cutscene_08"},
                                                          {E::Cutscene_09, "Cutscene_09"},
                                                          {E::Cutscene_10, "Cutscene_10"},
                                                          {E::Cutscene_11, "Cutscene_11"},
                                                          {E::Cutscene_12, "Cutscene_12"}});
}

// The kinds of timed job a person runs in a zone.
enum class eJobType { zoneJob = 0, Acceptance = 1, Payment = 2, Style = 3, Shampoo = 4 };
// The first name starts with a lower-case letter, in the enum and in the text alike, so "ZoneJob"
// is not in the table. It is also the zero value, which makes a value-initialised eJobType a
// zoneJob and not an unknown kind.
constexpr auto JsonEnumNames(eJobType) {
    using E = eJobType;
    return std::to_array<std::pair<E, std::string_view>>({{E::zoneJob, "zoneJob"},
                                                          {E::Acceptance, "Acceptance"},
                                                          {E::Payment, "Payment"},
                                                          {E::Style, "Style"},
                                                          {E::Shampoo, "Shampoo"}});
}

}  // namespace salon::rules
