/*
 * Puts a walk engine and, if needed, a path-finder into the container. The path-finder is created
 * while bindings are installed, but its graphs are only built in Start.
 */
#include "devtools/demos/walk/WalkTestInstaller.h"

#include "modules/walk/UnitWalkSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/pathfinding/Pathfinder.h"

namespace devtools::demos::walk {

void WalkTestInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<modules::walk::UnitWalkSystem>().AsSingle();
    // With a path-finder already bound, `pathfinder_` stays null and Start rebuilds nothing.
    if (container.HasBinding<platform::pathfinding::Pathfinder>()) return;
    platform::World* world = GetWorld();
    platform::IFrameHooks* hooks = world ? world->frameHooks() : nullptr;
    if (!hooks) {
        platform::Log::Error("#WalkDemo# WalkTestInstaller is not on a live object; walkers find no paths");
        return;
    }
    // The constructor takes references, hence the null test above; the member keeps the instance
    // for Start.
    pathfinder_ = std::make_shared<platform::pathfinding::Pathfinder>(*world, *hooks);
    container.Bind<platform::pathfinding::Pathfinder>().FromInstance(pathfinder_);
}

void WalkTestInstaller::Start() {
    // Every object of the scene exists by now, its graphs included.
    if (pathfinder_) pathfinder_->Rebuild();
}

}  // namespace devtools::demos::walk
