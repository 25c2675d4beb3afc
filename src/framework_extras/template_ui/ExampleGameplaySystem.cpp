/*
 * Passes each frame's delta time from the world clock through Tick to the UI system, but only
 * while IsPlaying is set.
 */
#include "framework_extras/template_ui/ExampleGameplaySystem.h"

#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace framework_extras::template_ui {

void ExampleGameplaySystem::Initialize() {
    if (const auto ui = uiSystem_.Get()) ui->Initialize();
    // Set even when there is no UI system; ticking still waits for Resume.
    IsInitialized = true;
}

void ExampleGameplaySystem::Tick(float deltaTime) {
    if (!IsPlaying) return;
    if (const auto ui = uiSystem_.Get()) ui->Tick(deltaTime);
}

void ExampleGameplaySystem::Update() {
    if (const auto* world = GetWorld()) Tick(world->clock().deltaTime());
}

}  // namespace framework_extras::template_ui
