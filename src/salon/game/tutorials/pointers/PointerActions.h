#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game::tutorials {
class IScreenPointerService;
class IWorldPointerService;
}  // namespace salon::game::tutorials

namespace salon::game::tutorials::pointers {

// The base of the pointer actions: both pointer services. Each acts once on entering its state.
class PointerAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    std::shared_ptr<IScreenPointerService> screenPointer_;
    std::shared_ptr<IWorldPointerService> worldPointer_;
};

// Shows the hand over the named scene object; a name that matches none is logged. Finishes at once.
class ShowScreenPointerOverElement final : public PointerAction {
  public:
    static constexpr std::string_view kTypeName = "ShowScreenPointerOverElement";
    platform::fsm::StringParam ElementName;
    platform::fsm::Vector2Param Offset;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class HideScreenPointer final : public PointerAction {
  public:
    static constexpr std::string_view kTypeName = "HideScreenPointer";
    void OnEnter() override;
};

// Shows the marker over a scene object and plays its animation ("Hidden" when none is named); finishes
// when the show sequence ends.
class ShowWorldPointerOverElement final : public PointerAction {
  public:
    static constexpr std::string_view kTypeName = "ShowWorldPointerOverElement";
    static constexpr std::string_view DEFAULT_ANIMATION = "Hidden";
    platform::fsm::GameObjectParam SceneElement;
    platform::fsm::Vector3Param Offset;
    platform::fsm::StringParam AnimationName;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Shows the marker over a salon zone (its zoom point when it has one); finishes when the show ends.
class ShowWorldPointerOverZone final : public PointerAction {
  public:
    static constexpr std::string_view kTypeName = "ShowWorldPointerOverZone";
    platform::fsm::StringParam ZoneId;
    platform::fsm::Vector3Param Offset;
    platform::fsm::FloatParam ScaleFactor{1.0f};
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
};

// Finishes when the hide sequence ends.
class HideWorldPointer final : public PointerAction {
  public:
    static constexpr std::string_view kTypeName = "HideWorldPointer";
    void OnEnter() override;
};

void RegisterPointerActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::game::tutorials::pointers
