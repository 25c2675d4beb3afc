/*
 * Turns JSON text from Resources into sprites, atlases or detached objects built by SceneLoader.
 * In FromDocument the keys decide the type: "sprite" is tested before "spriteAtlas", and any other
 * object goes to SceneLoader. The file name without its extension stands in where the document
 * gives no name. Text that is missing or does not parse yields null, while a bad rect or border
 * costs a sprite only that setting and logs a warning.
 */
#include "platform/scenes/AssetLoader.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneLoader.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::string NameOf(const Json& body, std::string_view fallback) {
    const auto it = body.find("name");
    // A name of another type, such as 5, counts as missing.
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

std::optional<Json> ReadDocument(std::string_view path) {
    const auto text = Resources::LoadText(path);
    // Missing text returns null without a warning here; only text that fails to parse is logged.
    if (!text) return std::nullopt;
    auto document = JsonText::Parse(*text);
    if (!document) Log::Warning("#Resources# " + std::string(path) + " is not valid JSON");
    return document;
}

std::string FileName(std::string_view path) {
    // Drops the folders and the last extension only: "ui/icons.json" gives "icons", "a.b.json"
    // gives "a.b".
    return std::filesystem::path(std::string(path)).stem().string();
}

// A whole number member of an object, or the fallback when it is missing or no number.
int IntOf(const Json& body, const char* key, int fallback) {
    const auto it = body.find(key);
    // Reads through double, so a fraction is cut toward zero: 12.9 gives 12.
    return it != body.end() && it->is_number() ? static_cast<int>(it->get<double>()) : fallback;
}
float FloatOf(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// The picture file, region and border of a sprite entry; `texture` is the file when the entry names none.
std::shared_ptr<Sprite> ReadSprite(const Json& body, std::string_view name, const std::string& texture) {
    auto sprite = std::make_shared<Sprite>(NameOf(body, name));
    const auto file = body.find("texture");
    sprite->texture = file != body.end() && file->is_string() ? file->get<std::string>() : texture;
    if (const auto rect = body.find("rect"); rect != body.end() && rect->is_object()) {
        const SpriteRegion region{IntOf(*rect, "x", 0), IntOf(*rect, "y", 0), IntOf(*rect, "width", 0),
                                  IntOf(*rect, "height", 0)};
        // Missing members read as 0, so a rect with x 4, y 4 and width 16 but no height is
        // rejected here, and region keeps its initial value.
        if (region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0) {
            sprite->region = region;
        } else {
            Log::Warning("#Resources# The sprite " + sprite->name() +
                         " has an empty rect; using its whole picture");
        }
    }
    if (const auto border = body.find("border"); border != body.end() && border->is_object()) {
        const SpriteBorder read{FloatOf(*border, "left"), FloatOf(*border, "bottom"),
                                FloatOf(*border, "right"), FloatOf(*border, "top")};
        // Zero is allowed, so a border naming only left 8 becomes 8, 0, 0, 0. One negative side
        // discards all four.
        if (read.left >= 0 && read.bottom >= 0 && read.right >= 0 && read.top >= 0) {
            sprite->border = read;
        } else {
            Log::Warning("#Resources# The sprite " + sprite->name() + " has a negative border; not sliced");
        }
    }
    return sprite;
}

std::shared_ptr<SpriteAtlas> ReadAtlas(const Json& body, std::string_view name) {
    // On a JSON value that is not an object, find returns end(), so "spriteAtlas": true gives an
    // atlas without sprites under the fallback name.
    auto atlas = std::make_shared<SpriteAtlas>(NameOf(body, name));
    const auto file = body.find("texture");
    const std::string texture = file != body.end() && file->is_string() ? file->get<std::string>() : "";
    if (const auto sprites = body.find("sprites"); sprites != body.end() && sprites->is_array()) {
        for (const auto& sprite : *sprites) {
            if (sprite.is_string()) {
                // A plain string entry sets just the sprite's name; the atlas texture is not
                // passed on to it.
                atlas->Add(std::make_shared<Sprite>(sprite.get<std::string>()));
            } else if (sprite.is_object() && sprite.contains("name")) {
                // The atlas texture applies only to entries without a texture string of their own.
                // Objects lacking a "name" key never get here and are skipped silently.
                atlas->Add(ReadSprite(sprite, "", texture));
            }
        }
    }
    return atlas;
}

}  // namespace

std::shared_ptr<Object> AssetLoader::FromDocument(const ComponentRegistry& registry, const Json& document,
                                                  std::string_view name) {
    // An array, number or null at the root is valid JSON but describes no asset.
    if (!document.is_object()) return nullptr;
    if (const auto it = document.find("sprite"); it != document.end()) {
        // With any value that is not an object, such as "sprite": true, the key only marks the
        // type, and the sprite gets nothing but its name.
        return it->is_object() ? ReadSprite(*it, name, "") : std::make_shared<Sprite>(std::string(name));
    }
    if (const auto it = document.find("spriteAtlas"); it != document.end()) return ReadAtlas(*it, name);
    if (document.contains("name")) return SceneLoader::BuildDetached(registry, document, name);
    // The document is const and may be shared by the caller, so the name goes into a copy.
    Json named = document;
    named["name"] = std::string(name);
    return SceneLoader::BuildDetached(registry, named, name);
}

std::shared_ptr<Object> AssetLoader::Load(const ComponentRegistry& registry, std::string_view path) {
    const auto document = ReadDocument(path);
    return document ? FromDocument(registry, *document, FileName(path)) : nullptr;
}

std::shared_ptr<SpriteAtlas> AssetLoader::LoadSpriteAtlas(std::string_view path) {
    const auto document = ReadDocument(path);
    if (!document || !document->is_object()) return nullptr;
    // Looks only for its own key: a document holding both "sprite" and "spriteAtlas" gives the
    // atlas here but the sprite through Load.
    const auto it = document->find("spriteAtlas");
    return it == document->end() ? nullptr : ReadAtlas(*it, FileName(path));
}

std::shared_ptr<Sprite> AssetLoader::LoadSprite(std::string_view path) {
    const auto document = ReadDocument(path);
    if (!document || !document->is_object()) return nullptr;
    const auto it = document->find("sprite");
    if (it == document->end()) return nullptr;
    return it->is_object() ? ReadSprite(*it, FileName(path), "") : std::make_shared<Sprite>(FileName(path));
}

std::shared_ptr<GameObject> AssetLoader::LoadTemplate(const ComponentRegistry& registry,
                                                      std::string_view path) {
    // The asset is built in full before the cast, so a sprite or atlas document is read and then
    // answered with null.
    return std::dynamic_pointer_cast<GameObject>(Load(registry, path));
}

}  // namespace platform
