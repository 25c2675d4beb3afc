/*
 * Defines cheat components that scenes can hold by type name but that act on nothing. One template
 * serves the plain ones and takes its type name from a character array, while ManagerHacks adds id
 * constants and SpawnHacks adds a field and an injected spawner.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace salon::game::city {
// A declaration is enough here, as a shared_ptr can hold and release a type this header does not
// define.
class PeopleSpawnService;
}

namespace devtools::cheats {

// Cheat components kept for the scenes that place them; they offer no commands and do nothing.
template <const char* Name>
class EmptyHacks final : public platform::Cloneable<EmptyHacks<Name>> {
  public:
    static constexpr std::string_view kTypeName = Name;
    template <class V>
    void Describe(V& v) {
        (void)v;
    }
};

namespace detail {
// Each array serves as a template argument, which a string literal cannot be. Being inline, it has
// one address in the whole program, so BoosterHacks names the same type in every source file.
inline constexpr char kBoosterHacks[] = "BoosterHacks";
inline constexpr char kCampaignHacks[] = "CampaignHacks";
inline constexpr char kCardHacks[] = "CardHacks";
inline constexpr char kCurrencyHacks[] = "CurrencyHacks";
inline constexpr char kCutSceneHacks[] = "CutSceneHacks";
inline constexpr char kShowMenusHacks[] = "ShowMenusHacks";
inline constexpr char kZonesHacks[] = "ZonesHacks";
}  // namespace detail

using BoosterHacks = EmptyHacks<detail::kBoosterHacks>;
using CampaignHacks = EmptyHacks<detail::kCampaignHacks>;
using CardHacks = EmptyHacks<detail::kCardHacks>;
using CurrencyHacks = EmptyHacks<detail::kCurrencyHacks>;
using CutSceneHacks = EmptyHacks<detail::kCutSceneHacks>;
using ShowMenusHacks = EmptyHacks<detail::kShowMenusHacks>;
using ZonesHacks = EmptyHacks<detail::kZonesHacks>;

// The game data's manager ids, for cheats still to come.
class ManagerHacks final : public platform::Cloneable<ManagerHacks> {
  public:
    static constexpr const char* PROFITS_MANAGER = "PROFITS_MANAGER_1";
    static constexpr const char* OFFLINE_MANAGER = "OFFLINE_MANAGER_1";
    static constexpr const char* NO_ADS = "NO_ADS";
    static constexpr const char* REPUTATION_MANAGER = "REPUTATION_MANAGER_1";

    static constexpr std::string_view kTypeName = "ManagerHacks";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }
};

// Holds a clients-per-hour override and the client spawner; applies neither.
class SpawnHacks final : public platform::Cloneable<SpawnHacks> {
  public:
    float overrideClientsPerHour = 0.0f;

    void Inject(platform::DiContainer& container) override;
    // Null before Inject, and after it when the container has no spawner.
    [[nodiscard]] const std::shared_ptr<salon::game::city::PeopleSpawnService>& spawnService() const {
        return spawnService_;
    }

    static constexpr std::string_view kTypeName = "SpawnHacks";
    template <class V>
    void Describe(V& v) {
        // The spawner is not described, because Inject supplies it.
        v("overrideClientsPerHour", overrideClientsPerHour);
    }

  private:
    std::shared_ptr<salon::game::city::PeopleSpawnService> spawnService_;
};

}  // namespace devtools::cheats
