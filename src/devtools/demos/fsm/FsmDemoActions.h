#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform {
class Random;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace devtools::demos::fsm {

// Turns `cube` about its own up axis by `speed` degrees on every update (per update, not per second).
class AnimateHorizontal final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "AnimateHorizontal";
    platform::fsm::GameObjectParam cube;
    platform::fsm::FloatParam speed;
    void Describe(platform::fsm::ParamVisitor& v) override {
        v("cube", cube);
        v("speed", speed);
    }
    void OnUpdate() override;
};

// Turns `cube` about its own right axis by `speed` degrees on every update.
class AnimateVertical final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "AnimateVertical";
    platform::fsm::GameObjectParam cube;
    platform::fsm::FloatParam speed;
    void Describe(platform::fsm::ParamVisitor& v) override {
        v("cube", cube);
        v("speed", speed);
    }
    void OnUpdate() override;
};

// Switches on the machine of the wrapper on `childObject`, which then receives the ticks and events.
class GoToChild final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "GoToChild";
    platform::fsm::GameObjectParam childObject;
    void Describe(platform::fsm::ParamVisitor& v) override { v("childObject", childObject); }
    void OnEnter() override;
};

// Sets the local rotation of `cube` back to the identity.
class Reset final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Reset";
    platform::fsm::GameObjectParam cube;
    void Describe(platform::fsm::ParamVisitor& v) override { v("cube", cube); }
    void OnEnter() override;
};

// Switches off the wrapper on `fsmObject` (its children too) and sends `eventToParent` to its parent,
// where it reaches the innermost machine still switched on.
class ReturnToParent final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "ReturnToParent";
    platform::fsm::GameObjectParam fsmObject;
    platform::fsm::StringParam eventToParent;
    void Describe(platform::fsm::ParamVisitor& v) override {
        v("fsmObject", fsmObject);
        v("eventToParent", eventToParent);
    }
    void OnEnter() override;
};

// Gives the own material of the mesh renderer on `cube` a random opaque colour, as the float properties
// "_ColorR", "_ColorG", "_ColorB" and "_ColorA".
class SetRandomMaterialColor final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "SetRandomMaterialColor";
    platform::fsm::GameObjectParam cube;
    void Describe(platform::fsm::ParamVisitor& v) override { v("cube", cube); }
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<platform::Random> random_;
};

// The six demo actions, for a machine library that runs the demo's machines.
void RegisterFsmDemoActions(platform::fsm::ActionRegistry& registry);

}  // namespace devtools::demos::fsm
