/*
 * Resolves a sprite name to a shared Sprite and remembers the answer. Find tries the sprite's own
 * picture first and turns to the atlases only when there is none, so ReadAtlases does no work
 * until a name needs it. Both maps only grow, and their shared pointers keep a returned sprite
 * alive.
 */
#include "platform/window/SpriteSheets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/log/Log.h"
#include "platform/scenes/AssetLoader.h"

namespace platform::window {

const Sprite* SpriteSheets::Find(const std::string& name) {
    if (const auto known = found_.find(name); known != found_.end()) return known->second.get();
    std::shared_ptr<Sprite> sprite;
    const std::string picture = "sprites/" + name + ".png";
    if (!name.empty() && Resources::Exists(picture)) {
        sprite = Resources::Exists("sprites/" + name + ".json") ? AssetLoader::LoadSprite("sprites/" + name)
                                                                : nullptr;
        // A picture with no JSON beside it, or with one that does not load, still gets a plain
        // sprite.
        if (!sprite) sprite = std::make_shared<Sprite>(name);
        if (sprite->texture.empty()) sprite->texture = picture;
    } else if (!name.empty()) {
        ReadAtlases();
        if (const auto inAtlas = atlasSprites_.find(name); inAtlas != atlasSprites_.end())
            sprite = inAtlas->second;
    }
    // A null is stored too, so a name that was not found is not searched for again.
    return found_.emplace(name, std::move(sprite)).first->second.get();
}

void SpriteSheets::ReadAtlases() {
    if (atlasesRead_) return;
    atlasesRead_ = true;
    const auto folder = Resources::Root() / "sprites";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            files.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified and the emplace below keeps the first sprite of a name, so
    // sorting fixes which atlas wins.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto atlas = AssetLoader::LoadSpriteAtlas("sprites/" + file);
        if (!atlas) continue;
        for (std::size_t i = 0; i < atlas->spriteCount(); ++i) {
            const auto& sprite = atlas->SpriteAt(i);
            // Skipped before the emplace, so a later atlas can still supply this name.
            if (sprite->texture.empty()) {
                Log::Warning("#Window# The atlas " + file + " names no texture for " + sprite->name());
                continue;
            }
            atlasSprites_.emplace(sprite->name(), sprite);
        }
    }
}

}  // namespace platform::window
