/*
 * Turns JSON resources into assets. Load reads and parses a document, and FromDocument picks the
 * kind by its keys: a sprite, a sprite atlas, or else an object template built by the scene
 * loader. The file name serves as the asset's name when the document gives none. A missing file,
 * invalid JSON or a document of the wrong shape ends in a null result.
 */
#include "platform/assets/AssetLoader.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::string NameOf(const Json& body, std::string_view fallback) {
    // A body that is not a JSON object has no members to find, so it takes the fallback name as
    // well.
    const auto it = body.find("name");
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

std::optional<Json> ReadDocument(std::string_view path) {
    const auto text = Resources::LoadText(path);
    // Absence passes without a message here; only text that fails to parse is logged.
    if (!text) return std::nullopt;
    auto document = JsonText::Parse(*text);
    if (!document) Log::Warning("#Resources# " + std::string(path) + " is not valid JSON");
    return document;
}

std::string FileName(std::string_view path) {
    // Drops the folders and the last extension: "icons/star.json" gives "star".
    return std::filesystem::path(std::string(path)).stem().string();
}

std::shared_ptr<SpriteAtlas> ReadAtlas(const Json& body, std::string_view name) {
    auto atlas = std::make_shared<SpriteAtlas>(NameOf(body, name));
    if (const auto sprites = body.find("sprites"); sprites != body.end() && sprites->is_array()) {
        for (const auto& sprite : *sprites) {
            if (sprite.is_string()) atlas->Add(std::make_shared<Sprite>(sprite.get<std::string>()));
        }
    }
    return atlas;
}

}  // namespace

std::shared_ptr<Object> AssetLoader::FromDocument(Engine& engine, const Json& document,
                                                  std::string_view name) {
    if (!document.is_object()) return nullptr;
    // The order of these checks decides: a document with both "sprite" and "spriteAtlas" becomes a
    // sprite.
    if (const auto it = document.find("sprite"); it != document.end()) {
        return std::make_shared<Sprite>(NameOf(*it, name));
    }
    if (const auto it = document.find("spriteAtlas"); it != document.end()) return ReadAtlas(*it, name);
    if (document.contains("name"))
        return SceneLoader::BuildDetached(engine.scenes().componentRegistry(), document, name);
    // The document is const, so the name is added to a copy before building.
    Json named = document;
    named["name"] = std::string(name);
    return SceneLoader::BuildDetached(engine.scenes().componentRegistry(), named, name);
}

std::shared_ptr<Object> AssetLoader::Load(Engine& engine, std::string_view path) {
    const auto document = ReadDocument(path);
    return document ? FromDocument(engine, *document, FileName(path)) : nullptr;
}

std::shared_ptr<SpriteAtlas> AssetLoader::LoadSpriteAtlas(std::string_view path) {
    const auto document = ReadDocument(path);
    if (!document || !document->is_object()) return nullptr;
    // Looks at "spriteAtlas" alone, so no engine is needed and a "sprite" key beside it has no
    // effect.
    const auto it = document->find("spriteAtlas");
    return it == document->end() ? nullptr : ReadAtlas(*it, FileName(path));
}

std::shared_ptr<GameObject> AssetLoader::LoadTemplate(Engine& engine, std::string_view path) {
    // The cast yields null when the document described a sprite or an atlas.
    return std::dynamic_pointer_cast<GameObject>(Load(engine, path));
}

}  // namespace platform
