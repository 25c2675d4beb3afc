#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/objects/Object.h"

namespace platform {

class ComponentRegistry;
class GameObject;
class Sprite;
class SpriteAtlas;

// Typed assets from the built-in resources (text files under the assets root, see Resources).
//   sprite:        {"sprite": {}}                                   (named after the file, or "name")
//   sprite atlas:  {"spriteAtlas": {"sprites": ["gold", "gem"]}}    (named after the file, or "name")
// A sprite (or an atlas entry, as an object with its "name") may give its picture file "texture" (an atlas
// gives one for all its entries), its "rect" in that picture ({"x", "y", "width", "height"}, pixels from
// the top-left corner) and its slicing "border" ({"left", "bottom", "right", "top"}, pixels).
//   object template: one object entry of the scene file format (see SceneLoader), its root named after the
//                  file unless it has a "name"; built detached, ready for World::Instantiate.
// A missing resource answers none quietly; a file that is not JSON answers none with a warning.
class AssetLoader {
  public:
    static std::shared_ptr<Object> Load(const ComponentRegistry& registry, std::string_view path);
    static std::shared_ptr<GameObject> LoadTemplate(const ComponentRegistry& registry, std::string_view path);
    // A sprite atlas file (no component registry needed); none when the file is missing or holds something
    // else.
    static std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    // A sprite file (no component registry needed); none when the file is missing or holds something else.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // The same from a document held in memory (an asset inside a bundle); `name` is the default name.
    static std::shared_ptr<Object> FromDocument(const ComponentRegistry& registry,
                                                const nlohmann::ordered_json& document,
                                                std::string_view name);
};

}  // namespace platform
