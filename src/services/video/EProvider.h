/*
 * Numbers the ad networks and ties each number to its text in a single table. ToName reads that
 * table by linear search, at compile time if the argument allows it.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace services::video {

// The ad networks (only IronSource has an adapter); MaxServiceId also marks a name that matches no network.
enum class EProvider : int {
    // The value a VideoAdProvider holds until SetAdProvider is called.
    None = -1,
    Network0 = 0,
    Network1 = 1,
    Network2 = 2,
    Network3 = 3,
    Network4 = 4,
    IronSource = 5,
    MaxServiceId = 6
};

// The argument only selects the overload; its value is not read. A new member needs a row here, or
// ToName gives it the fallback name.
constexpr auto JsonEnumNames(EProvider) {
    return std::to_array<std::pair<EProvider, std::string_view>>({{EProvider::None, "None"},
                                                                  {EProvider::Network0, "Network0"},
                                                                  {EProvider::Network1, "Network1"},
                                                                  {EProvider::Network2, "Network2"},
                                                                  {EProvider::Network3, "Network3"},
                                                                  {EProvider::Network4, "Network4"},
                                                                  {EProvider::IronSource, "IronSource"},
                                                                  {EProvider::MaxServiceId, "MaxServiceId"}});
}

// The member's name.
constexpr std::string_view ToName(EProvider provider) {
    for (const auto& [member, name] : JsonEnumNames(provider)) {
        if (member == provider) return name;
    }
    // Reached by a value without a row: static_cast<EProvider>(9) gives "MaxServiceId".
    return "MaxServiceId";
}

}  // namespace services::video
