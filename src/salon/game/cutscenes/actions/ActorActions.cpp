#include "salon/game/cutscenes/actions/ActorActions.h"

#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneSlotsSubController.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/values/EnumNames.h"
#include "platform/values/Random.h"
#include "salon/rules/actors/ActorController.h"
#include "salon/rules/actors/IActorsSystem.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/LoveInterestExtensions.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/CutsceneSlotView.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::cutscenes::actions {

namespace {

using platform::Vector3;

void LogFailure(const std::string& message) { platform::Log::Error("#CutScene# " + message); }

// A bool field whose default is true reads true until authored otherwise.
bool ValueOr(const platform::fsm::BoolParam& param, bool fallback) {
    return param.IsSet() ? param.Value() : fallback;
}

StagePoint WithOffsets(StagePoint point, bool useOffsets, Vector3 positionOffset, Vector3 rotation) {
    if (!useOffsets) return point;
    point.position = point.position + positionOffset;
    point.rotation = platform::Quaternion::Euler(rotation.x, rotation.y, rotation.z);
    return point;
}

}  // namespace

std::string SlotTypeName(rules::eCutsceneSlotType type) {
    return std::string(platform::NameOf(JsonEnumNames(type), type, ""));
}

std::optional<StagePoint> ZoneViewPoint(const rules::VeskoZoneController& zone, bool useOffsets,
                                        Vector3 positionOffset, Vector3 rotation) {
    const auto* view = dynamic_cast<const rules::VeskoZoneView*>(zone.View().Get());
    if (!view) return std::nullopt;
    const auto& transform = view->gameObject()->transform();
    return WithOffsets({transform.position(), transform.rotation()}, useOffsets, positionOffset, rotation);
}

std::optional<StagePoint> PickCutsceneSlot(const rules::VeskoZoneController& zone,
                                           rules::eCutsceneSlotType type, bool needToBeFree,
                                           platform::Random& random, bool useOffsets, Vector3 positionOffset,
                                           Vector3 rotation) {
    const auto* slots = zone.Slots();
    if (!slots) return std::nullopt;
    const auto found = slots->FindSlots([type, needToBeFree](const modules::zones::SlotController& slot) {
        const auto* view = dynamic_cast<const rules::CutsceneSlotView*>(slot.View().Get());
        return view && view->cutsceneSlotType == type && (!needToBeFree || slot.IsFree());
    });
    if (found.empty()) return std::nullopt;
    // A chosen slot is not taken: two picks may land on the same one.
    const auto& slot = found[static_cast<std::size_t>(random.Range(0, static_cast<int>(found.size())))];
    const auto* view = slot->View().Get();
    return WithOffsets({view->Position(), view->Rotation()}, useOffsets, positionOffset, rotation);
}

void ActorAction::Inject(platform::DiContainer& container) {
    actorsSystem_ = container.TryResolve<rules::IActorsSystem>();
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    if (auto shared = container.TryResolve<platform::Random>()) random_ = std::move(shared);
}

std::shared_ptr<rules::ActorController> ActorAction::FindActor(int id) const {
    return actorsSystem_ ? actorsSystem_->Find(id) : nullptr;
}

std::shared_ptr<rules::VeskoZoneController> ActorAction::FindZone(const std::string& id) const {
    return std::dynamic_pointer_cast<rules::VeskoZoneController>(zonesSystem_ ? zonesSystem_->Find(id)
                                                                              : nullptr);
}

// --- SpawnActor

void SpawnActor::Describe(platform::fsm::ParamVisitor& v) {
    v("ActorType", ActorType);
    v("ActorName", ActorName);
    v("HairStyle", HairStyle);
    v("BeardStyle", BeardStyle);
    v("HairColor", HairColor);
    v("BeardColor", BeardColor);
    v(platform::fsm::Output("ActorId"), ActorId);
}

void SpawnActor::Inject(platform::DiContainer& container) {
    ActorAction::Inject(container);
    storySystem_ = container.TryResolve<rules::IStorySystem>();
}

rules::eDialogCharacterType SpawnActor::ResolveLoveInterest() const {
    auto chosen =
        rules::LoveInterestExtensions::ToLoveInterest(storySystem_ ? storySystem_->LoveInterest() : 0);
    if (chosen == rules::eLoveInterest::NONE) chosen = rules::eLoveInterest::TOMAS;
    const auto character = rules::CharacterTypeExtensions::ToDialogCharacterType(chosen);
    return character == rules::eDialogCharacterType::NONE
               ? rules::CharacterTypeExtensions::ToDialogCharacterType(rules::eLoveInterest::TOMAS)
               : character;
}

void SpawnActor::OnEnter() {
    std::shared_ptr<rules::ActorController> actor;
    if (!actorsSystem_) {
        LogFailure("SpawnActor has no actors system");
    } else if (ActorType == rules::eActorType::Story) {
        // Resolved once: later entries of this action keep the character it resolved to.
        if (ActorName == rules::eDialogCharacterType::LOVE_INTEREST) ActorName = ResolveLoveInterest();
        actor = actorsSystem_->Spawn(rules::eActorType::Story, ActorName);
    } else if (ActorType == rules::eActorType::SpecificClient) {
        actor = actorsSystem_->SpawnClient(HairStyle.Value(), BeardStyle.Value(), HairColor, BeardColor);
    } else {
        actor =
            actorsSystem_->SpawnClient(-1, -1, rules::eStyleColorType::Brown, rules::eStyleColorType::Brown);
    }
    if (actor) {
        if (auto* view = actor->View().Get()) view->SetRotation(platform::Quaternion::Identity());
        ActorId.SetValue(actor->Id());
    }
    Finish();
}

// --- DespawnActor

void DespawnActor::Describe(platform::fsm::ParamVisitor& v) { v("ActorId", ActorId); }

void DespawnActor::OnEnter() {
    if (const auto actor = FindActor(ActorId.Value()))
        actorsSystem_->Despawn(*actor);
    else
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + " do not exist");
    Finish();
}

// --- AnimateActor

void AnimateActor::Describe(platform::fsm::ParamVisitor& v) {
    v("ActorId", ActorId);
    v("AnimationName", AnimationName);
    v("WaitUntilAnimationFinish", WaitUntilAnimationFinish);
    v("EndAnimationEvent", EndAnimationEvent);
}

void AnimateActor::OnEnter() {
    const auto actor = FindActor(ActorId.Value());
    if (!actor || !actor->Animation()) {
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + "do not exist");
        Finish();
        return;
    }
    std::weak_ptr<modules::people::Secondary::IPeopleAnimationEventsListener> listener;
    if (WaitUntilAnimationFinish.Value())
        listener = std::static_pointer_cast<AnimateActor>(shared_from_this());
    actor->Animation()->PlayAnimation(AnimationName.Value(), listener);
    Finish();
}

void AnimateActor::OnAnimationFinished() { SendEvent(EndAnimationEvent); }

// --- SetActorStyle

void SetActorStyle::Describe(platform::fsm::ParamVisitor& v) {
    v("ActorId", ActorId);
    v("StyleType", StyleType);
    v("IsTidy", IsTidy);
}

void SetActorStyle::OnEnter() {
    const auto client = std::dynamic_pointer_cast<rules::ClientActorController>(FindActor(ActorId.Value()));
    if (!client) {
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + " do not exist");
    } else if (IsTidy.Value()) {
        client->SpawnTidyStyle(StyleType);
    } else {
        client->SpawnMessyStyle(StyleType);
    }
    Finish();
}

// --- SetWalkType

void SetWalkType::Describe(platform::fsm::ParamVisitor& v) {
    v("ActorId", ActorId);
    v("PeopleWalkType", PeopleWalkType);
}

void SetWalkType::OnEnter() {
    if (const auto actor = FindActor(ActorId.Value())) {
        if (auto* view = actor->View().Get()) view->SetWalkType(PeopleWalkType);
    }
    Finish();
}

// --- moves

void MoveActorAction::DescribeMove(platform::fsm::ParamVisitor& v) {
    v("ActorId", ActorId);
    v("UseOffsets", UseOffsets);
    v("PositionOffset", PositionOffset);
    v("Rotation", Rotation);
    v("MoveCompletedEvent", MoveCompletedEvent);
}

void MoveActorAction::Walk(rules::ActorController& actor, const StagePoint& target) {
    const auto& navigation = actor.Navigation();
    if (!navigation) return;
    moving_ = std::static_pointer_cast<rules::ActorController>(actor.shared_from_this());
    navigation->AddExternalEventsListener(std::dynamic_pointer_cast<MoveActorAction>(shared_from_this()));
    navigation->MoveTo(target.position, target.rotation);
}

void MoveActorAction::OnTargetPointReached(modules::people::PeopleController&) {
    if (const auto actor = moving_.lock(); actor && actor->Navigation())
        actor->Navigation()->RemoveExternalEventsListener();
    moving_.reset();
    SendEvent(MoveCompletedEvent);
}

void MoveActorToSlot::Describe(platform::fsm::ParamVisitor& v) {
    DescribeMove(v);
    v("ZoneId", ZoneId);
    v("SlotType", SlotType);
    v("needToBeFree", needToBeFree);
}

void MoveActorToSlot::OnEnter() {
    const auto actor = FindActor(ActorId.Value());
    const auto zone = actor ? FindZone(ZoneId.Value()) : nullptr;
    if (!actor) {
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + "do not exist");
    } else if (!zone) {
        LogFailure("the Zone " + ZoneId.Value() + "do not exist");
    } else if (const auto slot =
                   PickCutsceneSlot(*zone, SlotType, ValueOr(needToBeFree, true), *random_,
                                    UseOffsets.Value(), PositionOffset.Value(), Rotation.Value())) {
        Walk(*actor, *slot);
    } else {
        LogFailure("the Zone " + ZoneId.Value() + "do not have a slot " + SlotTypeName(SlotType));
    }
    Finish();
}

void MoveActorToZone::Describe(platform::fsm::ParamVisitor& v) {
    DescribeMove(v);
    v("ZoneIdToMove", ZoneIdToMove);
}

void MoveActorToZone::OnEnter() {
    const auto actor = FindActor(ActorId.Value());
    const auto zone = actor ? FindZone(ZoneIdToMove.Value()) : nullptr;
    const auto target =
        zone ? ZoneViewPoint(*zone, UseOffsets.Value(), PositionOffset.Value(), Rotation.Value())
             : std::nullopt;
    if (!actor)
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + "do not exist");
    else if (!target)
        LogFailure("the Zone " + ZoneIdToMove.Value() + "do not exist");
    else
        Walk(*actor, *target);
    Finish();
}

// --- teleports

void TeleportActorInToSlot::Describe(platform::fsm::ParamVisitor& v) {
    v("ActorId", ActorId);
    v("ZoneId", ZoneId);
    v("SlotType", SlotType);
    v("needToBeFree", needToBeFree);
    v("UseOffsets", UseOffsets);
    v("PositionOffset", PositionOffset);
    v("Rotation", Rotation);
}

void TeleportActorInToSlot::OnEnter() {
    const auto actor = FindActor(ActorId.Value());
    const auto zone = actor ? FindZone(ZoneId.Value()) : nullptr;
    if (!actor) {
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + " do not exist");
    } else if (!zone) {
        LogFailure("the ZoneID: " + ZoneId.Value() + " is not found in the scene");
    } else if (const auto slot =
                   PickCutsceneSlot(*zone, SlotType, ValueOr(needToBeFree, true), *random_,
                                    UseOffsets.Value(), PositionOffset.Value(), Rotation.Value())) {
        if (const auto& navigation = actor->Navigation())
            navigation->Teleport(slot->position, slot->rotation);
    } else {
        LogFailure("the SlotType: " + SlotTypeName(SlotType) +
                   " is not found in the Zone: " + ZoneId.Value());
    }
    Finish();
}

void TeleportActorInToZone::Describe(platform::fsm::ParamVisitor& v) {
    v("ActorId", ActorId);
    v("ZoneIdToTeleport", ZoneIdToTeleport);
    v("UseOffsets", UseOffsets);
    v("PositionOffset", PositionOffset);
    v("Rotation", Rotation);
}

void TeleportActorInToZone::OnEnter() {
    const auto actor = FindActor(ActorId.Value());
    const auto zone = actor ? FindZone(ZoneIdToTeleport.Value()) : nullptr;
    const auto target =
        zone ? ZoneViewPoint(*zone, UseOffsets.Value(), PositionOffset.Value(), Rotation.Value())
             : std::nullopt;
    if (!actor)
        LogFailure("the ActorID: " + std::to_string(ActorId.Value()) + "do not exist");
    else if (!target)
        LogFailure("the Zone: " + ZoneIdToTeleport.Value() + "do not exist");
    else if (const auto& navigation = actor->Navigation())
        navigation->Teleport(target->position, target->rotation);
    Finish();
}

}  // namespace salon::game::cutscenes::actions
