#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/values/Color.h"

namespace platform::window {

// The colour each material is drawn in, from "materials/Palette.json" in the assets root:
// { "materials": { "<material name>": { "r": .., "g": .., "b": .., "a": .. } } }, channels 0..1, "a"
// optional. Read on the first lookup. A material the file does not name (one named at run time included) is
// drawn in its placeholder colour; a missing or broken file is logged and leaves every material so.
class MaterialPalette {
  public:
    static constexpr std::string_view kPath = "materials/Palette.json";

    Color ColorOf(std::string_view material);

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void Read();

    bool read_ = false;
    // The file's colours, then every placeholder colour asked for, so that a frame's lookups allocate
    // nothing.
    std::unordered_map<std::string, Color, NameHash, std::equal_to<>> colors_;
    // The last name looked up and its colour.
    bool hasLast_ = false;
    std::string lastName_;
    Color lastColor_;
};

}  // namespace platform::window
