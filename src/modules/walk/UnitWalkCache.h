#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "modules/walk/UnitWalkModel.h"

namespace core::json {
class IJsonSystem;
}
namespace platform {
class IPreferences;
}

namespace modules::walk {

// Resolved rings by the names of a walk's two ends ("from-to"), kept in the device preferences under
// "cache" by Save and read back by Load. Without preferences or a JSON service those two do nothing.
class UnitWalkCache {
  public:
    static constexpr const char* kPreferencesKey = "cache";

    UnitWalkCache() = default;
    UnitWalkCache(std::shared_ptr<platform::IPreferences> preferences,
                  std::shared_ptr<const core::json::IJsonSystem> json)
        : preferences_(std::move(preferences)), json_(std::move(json)) {}

    void Initialize() {}
    // The stored ring, or null.
    [[nodiscard]] const UnitWalkModel* GetFromCache(std::string_view from, std::string_view to) const;
    // Stores a copy of the ring unless the key holds one already.
    void AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& resultModel);
    void Save() const;
    // Replaces the map with the stored one; a missing key gives an empty map, as does unreadable text
    // (logged).
    void Load();
    [[nodiscard]] std::size_t size() const { return cache_.size(); }

  private:
    static std::string Key(std::string_view from, std::string_view to);

    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<const core::json::IJsonSystem> json_;
    std::map<std::string, UnitWalkModel> cache_;
};

}  // namespace modules::walk
