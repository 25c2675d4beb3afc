#include "platform/assets/AssetLoader.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneLoader.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::string NameOf(const Json& body, std::string_view fallback) {
    const auto it = body.find("name");
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

}  // namespace

std::shared_ptr<Object> AssetLoader::FromDocument(Engine& engine, const Json& document,
                                                  std::string_view name) {
    if (!document.is_object()) return nullptr;
    if (const auto it = document.find("sprite"); it != document.end()) {
        return std::make_shared<Sprite>(NameOf(*it, name));
    }
    if (const auto it = document.find("spriteAtlas"); it != document.end()) {
        auto atlas = std::make_shared<SpriteAtlas>(NameOf(*it, name));
        if (const auto sprites = it->find("sprites"); sprites != it->end() && sprites->is_array()) {
            for (const auto& sprite : *sprites) {
                if (sprite.is_string()) atlas->Add(std::make_shared<Sprite>(sprite.get<std::string>()));
            }
        }
        return atlas;
    }
    if (document.contains("name")) return SceneLoader::BuildDetached(engine, document);
    Json named = document;
    named["name"] = std::string(name);
    return SceneLoader::BuildDetached(engine, named);
}

std::shared_ptr<Object> AssetLoader::Load(Engine& engine, std::string_view path) {
    const auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    const auto document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Log::Warning("#Resources# " + std::string(path) + " is not valid JSON");
        return nullptr;
    }
    return FromDocument(engine, document, std::filesystem::path(std::string(path)).stem().string());
}

std::shared_ptr<GameObject> AssetLoader::LoadTemplate(Engine& engine, std::string_view path) {
    return std::dynamic_pointer_cast<GameObject>(Load(engine, path));
}

}  // namespace platform
