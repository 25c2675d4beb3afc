/*
 * Runs the cut-scene steps that zoom, lock, centre and release the camera. Each OnEnter reads its
 * params, finds its target through the injected systems, passes the request to the camera service
 * and calls Finish. A missing target is logged and a missing camera service is skipped quietly;
 * both still reach Finish, so the state is not left waiting. The slot and zone actions centre on a
 * world position, plus an offset when asked.
 */
#include "salon/game/cutscenes/actions/CameraActions.h"

#include "modules/camera/Primary/ICameraService.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/values/EnumNames.h"
#include "salon/game/cutscenes/actions/ActorActions.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::cutscenes::actions {

namespace {

// The tag is the same one FinishCutScene logs with, so one search of the log finds both.
void LogCameraFailure(const std::string& message) { platform::Log::Error("#CutScene# " + message); }

}  // namespace

void CameraZoom::Describe(platform::fsm::ParamVisitor& v) {
    v("ZoomFactor", ZoomFactor);
    v("Duration", Duration);
}

// Finish follows the request at once, so the action does not wait for Duration to pass.
void CameraZoom::OnEnter() {
    if (cameraService_) cameraService_->ZoomTo(ZoomFactor.Value(), Duration.Value());
    Finish();
}

void LockCameraOnPerson::Describe(platform::fsm::ParamVisitor& v) {
    v("searchByType", searchByType);
    v("peopleId", peopleId);
    v("peopleType", peopleType);
}

// Only one criterion counts: by type the id is ignored, and by id the type is. People of other
// classes than VeskoPeopleController are passed over in both modes.
void LockCameraOnPerson::OnEnter() {
    const bool byType = searchByType.Value();
    const int id = peopleId.Value();
    const auto type = peopleType;
    const auto person = peopleSystem_ ? peopleSystem_->FindFirst([byType, id, type](const auto& candidate) {
        const auto* salon = dynamic_cast<const rules::VeskoPeopleController*>(&candidate);
        if (!salon) return false;
        return byType ? salon->veskoModel().peopleType() == type : salon->Id() == id;
    })
                                      : nullptr;
    // A missing people system, no match and a person without a view all end as a null view here,
    // so one branch handles them. The local person holds the pointer that salon is taken from.
    const auto* salon = dynamic_cast<const rules::VeskoPeopleController*>(person.get());
    const auto* view = salon ? salon->View().Get() : nullptr;
    if (!view) {
        // A cut-scene naming a person who is not there must not stop: the camera stays as it is.
        LogCameraFailure(byType ? "no person of type " +
                                      std::string(platform::NameOf(JsonEnumNames(type), type, "")) +
                                      " to lock the camera on"
                                : "no person with id " + std::to_string(id) + " to lock the camera on");
    } else if (cameraService_) {
        cameraService_->LockOnElement(view->gameObject());
    }
    Finish();
}

void LockCameraOnSlot::Describe(platform::fsm::ParamVisitor& v) {
    v("ZoneId", ZoneId);
    v("SlotType", SlotType);
    v("TranstionDuration", TranstionDuration);
    v("UseOffsets", UseOffsets);
    v("PositionOffset", PositionOffset);
}

// Occupied slots count too, since needToBeFree is passed as false; with several slots of the type,
// the one shown can differ between runs.
void LockCameraOnSlot::OnEnter() {
    const auto zone = FindZone(ZoneId.Value());
    if (!zone) {
        LogCameraFailure("the Zone: " + ZoneId.Value() + "do not exist");
    } else if (const auto slot = PickCutsceneSlot(*zone, SlotType, false, *random_, false, {}, {})) {
        // The slot was picked without offsets, so the offset is added once, along the world axes
        // and not turned by the slot: a slot at (2, 0, 5) with offset (0, 1, 0) centres on (2, 1,
        // 5).
        const auto offset = UseOffsets.Value() ? PositionOffset.Value() : platform::Vector3{};
        if (cameraService_)
            (void)cameraService_->CenterOn(slot->position + offset, TranstionDuration.Value());
    } else {
        LogCameraFailure("the Zone " + ZoneId.Value() + "do not have a slot " + SlotTypeName(SlotType));
    }
    Finish();
}

void LockCameraOnZone::Describe(platform::fsm::ParamVisitor& v) {
    v("ZoneId", ZoneId);
    v("TranstionDuration", TranstionDuration);
    v("ZoomDuration", ZoomDuration);
    v("UseZoneZoom", UseZoneZoom);
    v("UseOffsets", UseOffsets);
    v("PositionOffset", PositionOffset);
}

void LockCameraOnZone::OnEnter() {
    const auto zone = FindZone(ZoneId.Value());
    // An unknown zone and a zone whose view is of another class both give null, and so the same
    // message.
    const auto* view = zone ? dynamic_cast<const rules::VeskoZoneView*>(zone->View().Get()) : nullptr;
    if (!view) {
        LogCameraFailure("the Zone: " + ZoneId.Value() + "do not exist");
        Finish();
        return;
    }
    const auto* zoomPoint = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr;
    if (cameraService_) {
        // Both conditions are needed: with UseZoneZoom set but no zoom point, the camera centres
        // on the zone view and the zoom is left alone. ZoomDuration matters only in this branch.
        if (UseZoneZoom.Value() && zoomPoint) {
            // The zoom point says where and how far to look; the offsets do not apply.
            cameraService_->ZoomTo(zoomPoint->zoom, ZoomDuration.Value());
            (void)cameraService_->CenterOn(zoomPoint->gameObject()->transform().position(),
                                           TranstionDuration.Value());
        } else {
            const auto offset = UseOffsets.Value() ? PositionOffset.Value() : platform::Vector3{};
            (void)cameraService_->CenterOn(view->gameObject()->transform().position() + offset,
                                           TranstionDuration.Value());
        }
    }
    Finish();
}

// LockCameraOnPerson does not release its lock by itself; of the actions here, this one calls
// Unlock.
void UnlockCamera::OnEnter() {
    if (cameraService_) cameraService_->Unlock();
    Finish();
}

}  // namespace salon::game::cutscenes::actions
