/*
 * Lists the reasons for a currency change, beside the table that gives each reason its text and
 * the function that turns a reason into a tag.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace salon::rules {

// Why a currency change happens; its name tags the change.
enum class eCurrencyConcept { Unknown = 0, Hack, Client, VIP, FurnitureStyle, Offline, Tutorial, Campaign };

// The argument only picks this table by its type; its value is never read. A new enumerator needs
// its pair here too, since GetConceptTag finds names through this table alone and passes an empty
// string as the fallback.
constexpr auto JsonEnumNames(eCurrencyConcept) {
    using E = eCurrencyConcept;
    return std::to_array<std::pair<E, std::string_view>>({{E::Unknown, "Unknown"},
                                                          {E::Hack, "Hack"},
                                                          {E::Client, "Client"},
                                                          {E::VIP, "VIP"},
                                                          {E::FurnitureStyle, "FurnitureStyle"},
                                                          {E::Offline, "Offline"},
                                                          {E::Tutorial, "Tutorial"},
                                                          {E::Campaign, "Campaign"}});
}

// The concept's name; empty for Unknown.
[[nodiscard]] std::string GetConceptTag(eCurrencyConcept currencyConcept);

}  // namespace salon::rules
