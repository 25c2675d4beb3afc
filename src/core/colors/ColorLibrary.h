#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "core/colors/ColorLibraryNode.h"
#include "core/colors/IColorLibrary.h"
#include "platform/values/Color.h"

namespace core {

// A settings asset of named colours.
class ColorLibrary : public IColorLibrary {
  public:
    platform::Color defaultColor = platform::Color::White();
    std::vector<ColorLibraryNode> colors;

    // The colour of the first node whose key equals `key` exactly; defaultColor when none does.
    platform::Color GetAssociatedColor(std::string_view key) const override;

    // Authored members "defaultColor" and "colors" ([{ "key", "color" }], colours as { "r", "g", "b", "a" }
    // from 0 to 1); entries without a text key are skipped with a log line, bad channels keep their defaults.
    [[nodiscard]] static ColorLibrary FromJson(const nlohmann::ordered_json& document);
};

}  // namespace core
