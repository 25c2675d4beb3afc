#include "platform/window/Placeholder.h"

#include <cstdint>

namespace platform::window {

Color32 PlaceholderColor(std::string_view spriteName) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : spriteName) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // Each channel in 96..223: never black, never white.
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(96 + ((hash >> shift) & 0x7f)); };
    return {channel(0), channel(8), channel(16), 255};
}

Color32 PlaceholderInk(Color32 fill) {
    return {static_cast<std::uint8_t>(fill.r / 3), static_cast<std::uint8_t>(fill.g / 3),
            static_cast<std::uint8_t>(fill.b / 3), 255};
}

}  // namespace platform::window
