#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/physics/LayerMask.h"

namespace platform::physics {

// The names of the 32 object layers (project settings). Layers 0, 1, 2, 4 and 5 carry the built-in names
// "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI".
class LayerNames {
  public:
    LayerNames();

    // Ignored for an index outside 0..31.
    void SetName(int layer, std::string name);
    // The name, empty for an unnamed layer or an index outside 0..31.
    [[nodiscard]] std::string LayerToName(int layer) const;
    // The lowest layer of that name, -1 when none has it.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    // The named layers; unknown names add nothing.
    [[nodiscard]] LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  private:
    std::array<std::string, 32> names_;
};

}  // namespace platform::physics
