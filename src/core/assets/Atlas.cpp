/*
 * Turns authored sprite entries into a name lookup in two stages. ReadSprites and AddSprite only
 * append to the entry list; Setup then copies that list into the table GetSprite searches, so a
 * sprite is found only after a Setup that follows its entry.
 */
#include "core/assets/Atlas.h"

#include <algorithm>

#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"

namespace core::assets {

void Atlas::Setup() {
    // try_emplace leaves a name already in the table alone, so running Setup again adds new names
    // but replaces no sprite.
    for (const auto& entry : spritesData) atlasDict.try_emplace(entry.name, entry.sprite);
}

void Atlas::AddSprite(const std::string& name, std::shared_ptr<platform::Sprite> sprite) {
    const SpriteData entry{std::move(sprite), name};
    if (std::find(spritesData.begin(), spritesData.end(), entry) == spritesData.end())
        spritesData.push_back(entry);
}

std::shared_ptr<platform::Sprite> Atlas::GetSprite(std::string_view name) const {
    const auto it = atlasDict.find(name);
    return it == atlasDict.end() ? nullptr : it->second;
}

void Atlas::ReadSprites(const nlohmann::ordered_json& entries) {
    if (!entries.is_array()) {
        platform::Log::Error("#Scene# Atlas: \"spritesData\" is not an array; ignored");
        return;
    }
    for (const auto& entry : entries) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (name == entry.end() || !name->is_string()) {
            platform::Log::Error("#Scene# Atlas: a sprite entry without a name; skipped");
            continue;
        }
        const auto sprite = entry.find("sprite");
        // {"name": "coin", "sprite": "gold"} makes the sprite "gold", found as "coin"; with
        // "sprite" absent or not a string, the sprite is "coin" too.
        const auto spriteName = sprite != entry.end() && sprite->is_string() ? sprite->get<std::string>()
                                                                             : name->get<std::string>();
        spritesData.push_back({std::make_shared<platform::Sprite>(spriteName), name->get<std::string>()});
    }
}

}  // namespace core::assets
