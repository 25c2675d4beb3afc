/*
 * Defines the style colours with their count, their text names and a random draw.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace platform {
class Random;
}

namespace salon::rules {

enum class eStyleColorType { Brown = 0, Blond = 1, BrownLight = 2, Gray = 3, Black = 4, Blue = 5, Red = 6 };
// Has to stay the last value plus one, Red 6 + 1 = 7, because GetRandomColor passes it as the
// limit of its draw. If a colour is added without raising it, the draw's limit does not take that
// colour in.
inline constexpr int kStyleColorCount = 7;
constexpr auto JsonEnumNames(eStyleColorType) {
    using E = eStyleColorType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Brown, "Brown"},
                                                          {E::Blond, "Blond"},
                                                          {E::BrownLight, "BrownLight"},
                                                          {E::Gray, "Gray"},
                                                          {E::Black, "Black"},
                                                          {E::Blue, "Blue"},
                                                          {E::Red, "Red"}});
}

// A uniformly drawn colour from the given (the engine's shared) generator.
[[nodiscard]] eStyleColorType GetRandomColor(platform::Random& random);

}  // namespace salon::rules
