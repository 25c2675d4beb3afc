#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/values/Color.h"

namespace platform::rendering {
class Material;
}

namespace platform::window {

// The colour each material is drawn in, from "materials/Palette.json" in the assets root:
// { "materials": { "<material name>": { "r": .., "g": .., "b": .., "a": .. } } }, channels 0..1, "a"
// optional. Read on the first lookup. A material the file does not name (one named at run time included) is
// drawn in its placeholder colour; a missing or broken file is logged and leaves every material so.
class MaterialPalette {
  public:
    static constexpr std::string_view kPath = "materials/Palette.json";

    Color ColorOf(std::string_view material);
    // By the material object, looked up by name once; none is the placeholder of the empty name.
    Color ColorOf(const std::shared_ptr<rendering::Material>& material);

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // A material object's colour. The weak handle keeps the object's control block, so that another
    // material made at a freed one's address is told apart from it.
    struct ByObject {
        std::weak_ptr<rendering::Material> material;
        Color color;
    };
    // Past this many objects (materials copied per renderer come and go) the table starts afresh.
    static constexpr std::size_t kMaxObjects = 4096;

    void Read();

    bool read_ = false;
    // The file's colours, then every placeholder colour asked for, so that a frame's lookups allocate
    // nothing.
    std::unordered_map<std::string, Color, NameHash, std::equal_to<>> colors_;
    // The last name looked up and its colour.
    bool hasLast_ = false;
    std::string lastName_;
    Color lastColor_;
    std::unordered_map<const rendering::Material*, ByObject> byObject_;
};

}  // namespace platform::window
