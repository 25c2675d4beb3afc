#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "modules/people/Secondary/IPeopleNavigationEventsListener.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Random.h"
#include "platform/values/Vector.h"
#include "salon/rules/actors/eActorType.h"
#include "salon/rules/people/PeopleWalkModel.h"
#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/styles/StyleColor.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class ActorController;
class IActorsSystem;
class IStorySystem;
class VeskoZoneController;
}  // namespace salon::rules

namespace salon::game::cutscenes::actions {

// A target of a walk, a teleport or the camera.
struct StagePoint {
    platform::Vector3 position;
    platform::Quaternion rotation;
};

// A cut-scene action on an actor found by its person id; acts once on entering its state and finishes there,
// also when it fails.
class ActorAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    [[nodiscard]] std::shared_ptr<rules::ActorController> FindActor(int id) const;
    // The zone when it is a salon zone.
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneController> FindZone(const std::string& id) const;

    std::shared_ptr<rules::IActorsSystem> actorsSystem_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    // The game's shared source; one of the action's own without it.
    std::shared_ptr<platform::Random> random_ = std::make_shared<platform::Random>();
};

// The zone view's transform, moved by the offsets when `useOffsets`; none without a salon view.
std::optional<StagePoint> ZoneViewPoint(const rules::VeskoZoneController& zone, bool useOffsets,
                                        platform::Vector3 positionOffset, platform::Vector3 rotation);
// A uniformly drawn cut-scene slot of the type (free ones only when asked), at its view, moved by the
// offsets when `useOffsets`; none when the zone has no such slot.
std::optional<StagePoint> PickCutsceneSlot(const rules::VeskoZoneController& zone,
                                           rules::eCutsceneSlotType type, bool needToBeFree,
                                           platform::Random& random, bool useOffsets,
                                           platform::Vector3 positionOffset, platform::Vector3 rotation);
[[nodiscard]] std::string SlotTypeName(rules::eCutsceneSlotType type);

// Spawns an actor of the type, turns it to the identity rotation and writes its id into ActorId.
class SpawnActor final : public ActorAction {
  public:
    static constexpr std::string_view kTypeName = "SpawnActor";
    rules::eActorType ActorType = rules::eActorType::None;
    rules::eDialogCharacterType ActorName = rules::eDialogCharacterType::NONE;
    platform::fsm::IntParam HairStyle;
    platform::fsm::IntParam BeardStyle;
    rules::eStyleColorType HairColor = rules::eStyleColorType::Brown;
    rules::eStyleColorType BeardColor = rules::eStyleColorType::Brown;
    platform::fsm::IntParam ActorId;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    // LOVE_INTEREST as the player's chosen love interest's character (the first one when none is chosen).
    [[nodiscard]] rules::eDialogCharacterType ResolveLoveInterest() const;

    std::shared_ptr<rules::IStorySystem> storySystem_;
};

class DespawnActor final : public ActorAction {
  public:
    static constexpr std::string_view kTypeName = "DespawnActor";
    platform::fsm::IntParam ActorId;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Plays the animation; when waiting, sends EndAnimationEvent once it ends.
class AnimateActor final : public ActorAction,
                           public modules::people::Secondary::IPeopleAnimationEventsListener {
  public:
    static constexpr std::string_view kTypeName = "AnimateActor";
    platform::fsm::IntParam ActorId;
    platform::fsm::StringParam AnimationName;
    platform::fsm::BoolParam WaitUntilAnimationFinish;
    platform::fsm::EventParam EndAnimationEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
    void OnAnimationFinished() override;
};

// Shows a client actor's hair or beard tidy or messy in the colour of its model.
class SetActorStyle final : public ActorAction {
  public:
    static constexpr std::string_view kTypeName = "SetActorStyle";
    platform::fsm::IntParam ActorId;
    rules::eStyleType StyleType = rules::eStyleType::Hair;
    platform::fsm::BoolParam IsTidy;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Sets the actor's walk type; nothing for a missing actor. Registered as "SetActorWalkType": the people's
// own SetWalkType holds the plain name.
class SetWalkType final : public ActorAction {
  public:
    static constexpr std::string_view kTypeName = "SetActorWalkType";
    platform::fsm::IntParam ActorId;
    rules::PeopleWalkType PeopleWalkType = rules::PeopleWalkType::Normal;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Walks an actor by path-finding and sends MoveCompletedEvent on arrival. The actor's navigation has one
// listener, so a later move of the same actor silences this one.
class MoveActorAction : public ActorAction,
                        public modules::people::Secondary::IPeopleNavigationEventsListener {
  public:
    platform::fsm::IntParam ActorId;
    platform::fsm::BoolParam UseOffsets;
    platform::fsm::Vector3Param PositionOffset;
    platform::fsm::Vector3Param Rotation;
    platform::fsm::EventParam MoveCompletedEvent;

    void OnTargetPointReached(modules::people::PeopleController& person) override;
    void OnPathNodeReached(modules::people::PeopleController&, platform::Vector3) override {}
    void OnLookDirectionReached(modules::people::PeopleController&) override {}
    void OnNavigationError(const std::string&) override {}

  protected:
    void DescribeMove(platform::fsm::ParamVisitor& v);
    void Walk(rules::ActorController& actor, const StagePoint& target);

  private:
    std::weak_ptr<rules::ActorController> moving_;
};

class MoveActorToSlot final : public MoveActorAction {
  public:
    static constexpr std::string_view kTypeName = "MoveActorToSlot";
    platform::fsm::StringParam ZoneId;
    rules::eCutsceneSlotType SlotType = rules::eCutsceneSlotType::Cutscene_01;
    platform::fsm::BoolParam needToBeFree{true};
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class MoveActorToZone final : public MoveActorAction {
  public:
    static constexpr std::string_view kTypeName = "MoveActorToZone";
    platform::fsm::StringParam ZoneIdToMove;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class TeleportActorInToSlot final : public ActorAction {
  public:
    static constexpr std::string_view kTypeName = "TeleportActorInToSlot";
    platform::fsm::IntParam ActorId;
    platform::fsm::StringParam ZoneId;
    rules::eCutsceneSlotType SlotType = rules::eCutsceneSlotType::Cutscene_01;
    platform::fsm::BoolParam needToBeFree{true};
    platform::fsm::BoolParam UseOffsets;
    platform::fsm::Vector3Param PositionOffset;
    platform::fsm::Vector3Param Rotation;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class TeleportActorInToZone final : public ActorAction {
  public:
    static constexpr std::string_view kTypeName = "TeleportActorInToZone";
    platform::fsm::IntParam ActorId;
    platform::fsm::StringParam ZoneIdToTeleport;
    platform::fsm::BoolParam UseOffsets;
    platform::fsm::Vector3Param PositionOffset;
    platform::fsm::Vector3Param Rotation;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

}  // namespace salon::game::cutscenes::actions
