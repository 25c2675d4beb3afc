#include "framework_extras/template_ui/ExampleGameplaySystem.h"

#include "platform/engine/Engine.h"

namespace framework_extras::template_ui {

void ExampleGameplaySystem::Initialize() {
    if (const auto ui = _uiSystem.Get()) ui->Initialize();
    IsInitialized = true;
}

void ExampleGameplaySystem::Tick(float deltaTime) {
    if (!IsPlaying) return;
    if (const auto ui = _uiSystem.Get()) ui->Tick(deltaTime);
}

void ExampleGameplaySystem::Update() {
    if (const auto* engine = GetEngine()) Tick(engine->clock().deltaTime());
}

}  // namespace framework_extras::template_ui
