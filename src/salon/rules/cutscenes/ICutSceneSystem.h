#pragma once

#include <memory>
#include <string>

namespace salon::rules {

class CutSceneController;

// Plays one cut-scene at a time: a template loaded by id into the scene, run by its state machine until
// the machine asks for the finish.
class ICutSceneSystem {
  public:
    virtual ~ICutSceneSystem() = default;
    [[nodiscard]] virtual std::shared_ptr<CutSceneController> CurrentCutScene() const = 0;
    [[nodiscard]] virtual bool IsAnyCutScenePlaying() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A template that cannot be found starts nothing.
    virtual void PlayCutScene(const std::string& cutSceneId) = 0;
    // Nothing without a current cut-scene.
    virtual void FinishCurrentCutScene() = 0;
};

}  // namespace salon::rules
