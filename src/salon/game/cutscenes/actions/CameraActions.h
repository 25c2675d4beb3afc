#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/values/Random.h"
#include "salon/game/cutscenes/actions/CutSceneFlowActions.h"
#include "salon/rules/people/eVeskoPeopleType.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class VeskoZoneController;
}

namespace salon::game::cutscenes::actions {

// A cut-scene action on the camera; acts once on entering its state and finishes there, also when it fails.
class CameraAction : public CutSceneAction {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneController> FindZone(const std::string& id) const;

    std::shared_ptr<modules::camera::Primary::ICameraService> cameraService_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    std::shared_ptr<platform::Random> random_ = std::make_shared<platform::Random>();
};

// Tweens the camera zoom to the factor.
class CameraZoom final : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "CameraZoom";
    static constexpr float DEFAULT_DURATION = 0.3f;
    platform::fsm::FloatParam ZoomFactor;
    platform::fsm::FloatParam Duration{DEFAULT_DURATION};
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Locks the camera on the first salon person of the type, or of the id.
class LockCameraOnPerson final : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "LockCameraOnPerson";
    platform::fsm::BoolParam searchByType;
    platform::fsm::IntParam peopleId;
    rules::eVeskoPeopleType peopleType = rules::eVeskoPeopleType::Unknown;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Centres the camera on a randomly drawn cut-scene slot of the type.
class LockCameraOnSlot final : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "LockCameraOnSlot";
    static constexpr float DEFAULT_TRANSITION = 0.5f;
    platform::fsm::StringParam ZoneId;
    rules::eCutsceneSlotType SlotType = rules::eCutsceneSlotType::Cutscene_01;
    platform::fsm::FloatParam TranstionDuration{DEFAULT_TRANSITION};
    platform::fsm::BoolParam UseOffsets;
    platform::fsm::Vector3Param PositionOffset;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Centres the camera on the zone view, or zooms and centres on its zoom point.
class LockCameraOnZone final : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "LockCameraOnZone";
    static constexpr float DEFAULT_TRANSITION = 0.5f;
    static constexpr float DEFAULT_ZOOM = 0.3f;
    platform::fsm::StringParam ZoneId;
    platform::fsm::FloatParam TranstionDuration{DEFAULT_TRANSITION};
    platform::fsm::FloatParam ZoomDuration{DEFAULT_ZOOM};
    platform::fsm::BoolParam UseZoneZoom;
    platform::fsm::BoolParam UseOffsets;
    platform::fsm::Vector3Param PositionOffset;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class UnlockCamera final : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "UnlockCamera";
    void OnEnter() override;
};

}  // namespace salon::game::cutscenes::actions
