/*
 * Maps layer indices to names in a fixed table, where an empty string marks an unnamed layer.
 */
#include "platform/physics/LayerNames.h"

#include <utility>

namespace platform::physics {

LayerNames::LayerNames() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void LayerNames::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string LayerNames::LayerToName(int layer) const {
    return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : std::string();
}

int LayerNames::NameToLayer(std::string_view name) const {
    // Without this an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

LayerMask LayerNames::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = LayerMask::Nothing();
    // An unknown name becomes -1, for which Only gives no bits; "Water" and "UI" give 16 | 32 =
    // 48.
    for (const auto name : names) mask.value |= LayerMask::Only(NameToLayer(name)).value;
    return mask;
}

}  // namespace platform::physics
