/*
 * Plays cut-scenes by id, keeping one current controller beside the loader that owns the view in
 * the scene. PlayCutScene asks Find for an initialised controller, makes it current and starts it;
 * FinishCurrentCutScene stops it, disposes it and unloads its view. Initialize must run before the
 * first play, because it creates the loader.
 */
#include "salon/rules/cutscenes/CutSceneSystem.h"

#include "core/debug/Debug.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace salon::rules {

CutSceneSystem::CutSceneSystem(std::shared_ptr<CutSceneController::Factory> factory,
                               platform::ContainerHandle container, platform::World* world,
                               std::string folderPath)
    : factory_(std::move(factory)), container_(container), folderPath_(std::move(folderPath)) {
    if (!world) {
        platform::Log::Error("#CUTSCENES# CutSceneSystem has no world; no cut-scene can be loaded");
        return;
    }
    viewContainer_ = world->CreateGameObject(CONTAINER_NAME, world->Find(DYNAMIC_OBJECT_NAME));
}

void CutSceneSystem::Initialize() { loader_.emplace(folderPath_, viewContainer_, container_); }

void CutSceneSystem::Dispose() {
    if (current_) {
        // The controller reaches its machine through the view, so it is disposed before Unload
        // destroys that view.
        current_->Dispose();
        if (loader_) loader_->Unload();
        current_.reset();
    }
    loader_.reset();
}

std::shared_ptr<CutSceneController> CutSceneSystem::Find(const std::string& cutSceneId) {
    if (!loader_) {
        platform::Log::Error("#CUTSCENES# CutSceneSystem is not initialised; " + cutSceneId + " cannot play");
        return nullptr;
    }
    // The id already on show gives back its live controller, not initialised a second time. A view
    // the loader adopted from the scene has no controller yet, so it falls through to Load, which
    // returns that same view when its name matches.
    if (const auto* view = loader_->ViewInScene().Get(); view && current_ && view->CutSceneId() == cutSceneId)
        return current_;
    const auto view = loader_->Load(cutSceneId);
    if (!view) {
        core::Debug::LogError("Missing scene view for cutscene " + cutSceneId + " in settings.");
        return nullptr;
    }
    auto controller = factory_ ? factory_->Create(view) : nullptr;
    if (!controller) return nullptr;
    controller->Initialize();
    return controller;
}

void CutSceneSystem::PlayCutScene(const std::string& cutSceneId) {
    auto controller = Find(cutSceneId);
    if (!controller) return;
    current_ = std::move(controller);
    // current_ is set before Start, so a listener told of the start already sees this cut-scene as
    // the current one.
    current_->Start();
}

void CutSceneSystem::FinishCurrentCutScene() {
    if (!current_) return;
    // Held here: the listener may start another cut-scene, which replaces current_.
    const auto finishing = current_;
    finishing->Finish();
    finishing->Dispose();
    // Suppose the listener answers the finish of A by playing B: current_ is then B and the loader
    // holds B's view, so unloading here would destroy B. Only when A is still current are the view
    // and the pointer dropped.
    if (current_ == finishing) {
        if (loader_) loader_->Unload();
        current_.reset();
    }
}

}  // namespace salon::rules
