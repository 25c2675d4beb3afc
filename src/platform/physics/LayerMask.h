#pragma once

#include <cstdint>

namespace platform::physics {

// A set of the 32 object layers, for filtering queries.
struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    [[nodiscard]] static constexpr LayerMask Everything() { return {}; }
    [[nodiscard]] static constexpr LayerMask Nothing() { return {0u}; }
    // Only that layer; an index outside 0..31 gives the empty set.
    [[nodiscard]] static constexpr LayerMask Only(int layer) {
        return {layer >= 0 && layer < 32 ? 1u << layer : 0u};
    }
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
};

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace platform::physics
