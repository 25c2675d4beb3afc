/*
 * Declares the system that keeps a single cut-scene controller together with the loader for its
 * view. The scene container is made once in the constructor, while the loader exists only between
 * Initialize and Dispose, so plays outside that span find nothing.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"
#include "salon/rules/cutscenes/CutSceneController.h"
#include "salon/rules/cutscenes/CutSceneViewLoader.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace salon::rules {

// One cut-scene at a time, loaded under the scene object "CutSceneViewContainer" (placed under "Dynamic").
class CutSceneSystem : public ICutSceneSystem {
  public:
    // The resources folder of the cut-scene templates.
    static constexpr const char* CUTSCENES_FOLDER_PATH = "templates/Salon/FSM/CutScenes/";
    static constexpr const char* CONTAINER_NAME = "CutSceneViewContainer";
    static constexpr const char* DYNAMIC_OBJECT_NAME = "Dynamic";

    CutSceneSystem(std::shared_ptr<CutSceneController::Factory> factory, platform::ContainerHandle container,
                   platform::World* world, std::string folderPath = CUTSCENES_FOLDER_PATH);

    [[nodiscard]] std::shared_ptr<CutSceneController> CurrentCutScene() const override { return current_; }
    // A current cut-scene need not be playing: while the listener is being told of a finish,
    // CurrentCutScene still returns the controller but this is already false.
    [[nodiscard]] bool IsAnyCutScenePlaying() const override { return current_ && current_->IsPlaying(); }
    void Initialize() override;
    void Dispose() override;
    void PlayCutScene(const std::string& cutSceneId) override;
    void FinishCurrentCutScene() override;

    [[nodiscard]] const platform::Ref<platform::GameObject>& ViewContainer() const { return viewContainer_; }
    // Points into the optional below, so it is null before Initialize and must not be kept past
    // Dispose or another Initialize, both of which destroy that loader.
    [[nodiscard]] CutSceneViewLoader* Loader() const { return loader_ ? &*loader_ : nullptr; }

  private:
    // Returns a controller ready to start but not started; null without a loader, a template or a
    // factory.
    std::shared_ptr<CutSceneController> Find(const std::string& cutSceneId);

    std::shared_ptr<CutSceneController::Factory> factory_;
    platform::ContainerHandle container_;
    std::string folderPath_;
    std::shared_ptr<CutSceneController> current_;
    platform::Ref<platform::GameObject> viewContainer_;
    // Mutable because the const Loader() hands out a non-const pointer to it.
    mutable std::optional<CutSceneViewLoader> loader_;
};

}  // namespace salon::rules
