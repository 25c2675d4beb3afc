#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Param.h"
#include "platform/objects/Ref.h"
#include "salon/game/cutscenes/actions/CutSceneAction.h"

namespace modules::time::Primary {
class ITimeService;
}
namespace salon::rules {
class ICutSceneSystem;
}
namespace salon::game::root {
class GameSystem;
}

namespace salon::game::cutscenes::actions {

// Asks the cut-scene system to finish the current cut-scene, which ends and unloads this machine; never
// finishes.
class FinishCutScene final : public CutSceneAction {
  public:
    static constexpr std::string_view kTypeName = "FinishCutScene";
    void OnEnter() override;
};

// Pauses the game root's gameplay; finishes.
class PauseGame final : public CutSceneAction {
  public:
    static constexpr std::string_view kTypeName = "PauseGame";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    platform::Ref<root::GameSystem> game_;
};

// Resumes gameplay (the cut-scene flag is cleared); finishes.
class ResumeGame final : public CutSceneAction {
  public:
    static constexpr std::string_view kTypeName = "ResumeGame";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    platform::Ref<root::GameSystem> game_;
};

// Sets the game clock to `NewGameTime` (HHMM) and ticks the clock with 0 s so its listeners see it;
// finishes. Named apart from the people's clock action, which needs a person.
class CutSceneSetGameTime final : public CutSceneAction {
  public:
    static constexpr std::string_view kTypeName = "CutSceneSetGameTime";
    platform::fsm::IntParam NewGameTime;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::time::Primary::ITimeService> time_;
};

}  // namespace salon::game::cutscenes::actions
