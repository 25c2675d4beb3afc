/*
 * Looks up the people spawner for SpawnHacks, which only hands it out through spawnService().
 */
#include "devtools/cheats/PlaceholderHacks.h"

#include "platform/di/DiContainer.h"
#include "salon/game/city/PeopleSpawnService.h"

namespace devtools::cheats {

void SpawnHacks::Inject(platform::DiContainer& container) {
    spawnService_ = container.TryResolve<salon::game::city::PeopleSpawnService>();
}

}  // namespace devtools::cheats
