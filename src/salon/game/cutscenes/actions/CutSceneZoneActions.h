#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/objects/Ref.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class VeskoZoneController;
}
namespace salon::game::cutscenes {
class ICutSceneScreens;
}

namespace salon::game::cutscenes::actions {

// An action on one salon zone, found by id; a zone that is missing or not the salon's is logged and left.
class ZoneAction : public platform::fsm::Action {
  public:
    platform::fsm::StringParam ZoneId;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;

  protected:
    // The first salon zone whose model id is `ZoneId`.
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneController> FindZone() const;

    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
};

// Forces the zone's furniture style to `Style`; finishes.
class ChangeZoneStyle final : public ZoneAction {
  public:
    static constexpr std::string_view kTypeName = "ChangeZoneStyle";
    platform::fsm::StringParam Style;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Levels the zone up at once (no build job) while it is below its maximum level; finishes.
class LevelUpZone final : public ZoneAction {
  public:
    static constexpr std::string_view kTypeName = "LevelUpZone";
    void OnEnter() override;
};

// Sets the zone's unlocked flag, refreshing nothing; finishes.
class UnlockZone final : public ZoneAction {
  public:
    static constexpr std::string_view kTypeName = "UnlockZone";
    void OnEnter() override;
};

// Opens the furniture-style choice for the zone and waits for the player's choice, then sends
// `FinishEvent`. A zone that is not the salon's, or no such menu, is logged and the event sent at once, so
// the cut-scene does not hang.
class ShowZoneStyleChangeMenu final : public ZoneAction {
  public:
    static constexpr std::string_view kTypeName = "ShowZoneStyleChangeMenu";
    platform::fsm::EventParam FinishEvent;
    platform::fsm::BoolParam CenterCameraInZone{true};
    platform::fsm::BoolParam UseZoneZoom{true};
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    void GiveUp(const std::string& why);

    std::shared_ptr<modules::camera::Primary::ICameraService> camera_;
    platform::Ref<ICutSceneScreens> screens_;
};

}  // namespace salon::game::cutscenes::actions
