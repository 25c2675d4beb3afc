/*
 * Runs a walking demo from the keyboard: each frame it handles the keys first and then takes the
 * walk engine through one cycle. Every spawned walker is given the same engine. Walkers are listed
 * in spawn order, and a separate handle to the newest one receives the pause and speed keys.
 */
#include "devtools/demos/walk/WalkDemoController.h"

#include "modules/walk/UnitWalkSystem.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace devtools::demos::walk {

namespace {
// The walk job on the main thread alone: the demo's walkers are few.
std::shared_ptr<modules::walk::UnitWalkSystem> MakeWalkSystem() {
    return std::make_shared<modules::walk::UnitWalkSystem>(
        modules::walk::UnitWalkSystem::Ports{.jobThreads = 1});
}
}  // namespace

WalkDemoController::WalkDemoController() : walkSystem_(MakeWalkSystem()) {}

// The engine is built anew instead of copying the pointer. The walker list and the latest handle
// are left empty, as those walkers belong to the original.
WalkDemoController::WalkDemoController(const WalkDemoController& other)
    : Cloneable(other),
      unitBlueprint(other.unitBlueprint),
      unitsContainer(other.unitsContainer),
      walkSystem_(MakeWalkSystem()) {}

void WalkDemoController::Start() {
    // This only forgets the handles; it destroys no walker.
    unitsInScene_.clear();
    auto* world = GetWorld();
    walkSystem_->Initialize(world ? world->clock().timeAsDouble() : 0.0);
}

void WalkDemoController::Update() {
    auto* world = GetWorld();
    if (!world) return;
    if (const auto* input = world->input()) {
        // When both keys go down in one frame, A wins and D is ignored.
        if (input->GetKeyDown(platform::KeyCode::A))
            SpawnCharacter();
        else if (input->GetKeyDown(platform::KeyCode::D))
            DespawnCharacter();
        // Tested after the spawn, so a walker made in this frame can already take a key pressed
        // with it.
        if (latest_) {
            if (input->GetKeyDown(platform::KeyCode::Space)) latest_->Toggle();
            static constexpr std::pair<platform::KeyCode, float> kSpeeds[] = {
                {platform::KeyCode::Alpha1, 1.0f},
                {platform::KeyCode::Alpha2, 3.0f},
                {platform::KeyCode::Alpha3, 5.0f}};
            // The whole table is walked, so with 1 and 3 pressed together the call with 5.0 comes
            // last.
            for (const auto& [key, speed] : kSpeeds) {
                if (input->GetKeyDown(key) && latest_) latest_->ApplySpeed(speed);
            }
        }
    }
    // The order matters: the job started in the previous frame is ended, then events are
    // processed, and only then does the next job start.
    walkSystem_->EndJob();
    walkSystem_->ProcessEvents();
    walkSystem_->StartJob(world->clock().deltaTime());
}

void WalkDemoController::SpawnCharacter() {
    auto* world = GetWorld();
    const auto blueprint = unitBlueprint.Get();
    if (!world || !blueprint) {
        platform::Log::Error("#WalkDemo# No walker template to spawn from");
        return;
    }
    const auto copy = world->Instantiate(*blueprint, unitsContainer).Get();
    // Switched on explicitly, so a template kept inactive still yields active walkers.
    if (copy) copy->SetActive(true);
    auto walker =
        copy ? copy->GetComponent<WalkTestUnitController>() : platform::Ref<WalkTestUnitController>();
    if (!walker) {
        platform::Log::Error("#WalkDemo# The walker template carries no WalkTestUnitController");
        // A copy that cannot walk is removed again, leaving the list and the latest handle as they
        // were.
        if (copy) world->Destroy(*copy);
        return;
    }
    latest_ = walker;
    unitsInScene_.push_back(walker);
    walker->Initialize(walkSystem_);
}

// Works from the end of the list: after three spawns the third walker goes first. The entry is
// popped before its handle is tested, so one whose walker is already gone is dropped too.
void WalkDemoController::DespawnCharacter() {
    if (unitsInScene_.empty()) return;
    const auto walker = unitsInScene_.back();
    unitsInScene_.pop_back();
    // The latest-walker handle stays: once its walker is gone it reads as none until the next spawn.
    if (auto* controller = walker.Get()) {
        controller->Dispose();
        if (auto object = controller->gameObject().Get(); object && GetWorld()) GetWorld()->Destroy(*object);
    }
}

}  // namespace devtools::demos::walk
