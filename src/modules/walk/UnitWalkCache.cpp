/*
 * Looks rings up in a map by a joined key and moves the whole map to and from the preferences as
 * one JSON text.
 */
#include "modules/walk/UnitWalkCache.h"

#include "core/json/IJsonSystem.h"
#include "core/json/IJsonSystemJson.h"
#include "platform/prefs/IPreferences.h"

namespace modules::walk {

std::string UnitWalkCache::Key(std::string_view from, std::string_view to) {
    // Direction counts: "home" to "shop" gives "home-shop", the way back "shop-home".
    return std::string(from) + "-" + std::string(to);
}

const UnitWalkModel* UnitWalkCache::GetFromCache(std::string_view from, std::string_view to) const {
    const auto found = cache_.find(Key(from, to));
    // Points into the map; adding other rings leaves it valid, Load does not.
    return found == cache_.end() ? nullptr : &found->second;
}

void UnitWalkCache::AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& resultModel) {
    cache_.try_emplace(Key(from, to), resultModel);
}

void UnitWalkCache::Save() const {
    if (!preferences_ || !json_) return;
    // If serializing fails, the text stored earlier stays.
    if (const auto text = json_->SerializeObject(cache_)) preferences_->SetString(kPreferencesKey, *text);
}

void UnitWalkCache::Load() {
    if (!preferences_ || !json_) return;
    cache_.clear();
    const std::string text = preferences_->GetString(kPreferencesKey, "");
    if (text.empty()) return;
    const auto read = json_->DeserializeObject<std::map<std::string, UnitWalkModel>>(text);
    if (!read) return;
    cache_ = std::move(*read);
    // Each ring is normalized before GetFromCache can hand it out.
    for (auto& [key, model] : cache_) model.Normalize();
}

}  // namespace modules::walk
