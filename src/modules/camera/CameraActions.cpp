/*
 * State machine actions that drive the camera service. The two centring actions start a move on
 * entering and poll it on each update until it is done; the lock and unlock actions make one call
 * and finish at once. Each finishes even when there is no service, so a missing camera does not
 * hold up the state machine.
 */
#include "modules/camera/CameraActions.h"

#include "modules/camera/Primary/ICameraService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace modules::camera {

void CameraAction::Inject(platform::DiContainer& container) {
    cameraService_ = container.TryResolve<Primary::ICameraService>();
}

// Logs an error on each call that finds no service, and returns null for the caller to check.
Primary::ICameraService* CameraAction::Service() const {
    if (!cameraService_) platform::Log::Error("#Camera# " + TypeName() + " has no camera service");
    return cameraService_.get();
}

namespace {

// Finishes the action once the move is done; true when it finished.
bool FinishWhenDone(platform::fsm::Action& action, const std::shared_ptr<platform::AsyncOperation>& move) {
    if (move && !move->isDone()) return false;
    action.Finish();
    return true;
}

}  // namespace

void CenterCameraOnElement::OnEnter() {
    // Drops the move of an earlier run; otherwise, entering again without a service or target
    // would wait on the old one.
    move_.reset();
    auto* service = Service();
    const auto target = SceneObject.Value().Get();
    if (service && target) {
        // The position is read once, so a target that moves later is not followed.
        move_ = service->CenterOn(target->transform().position(), Duration.Value());
    } else if (service) {
        platform::Log::Error("#Camera# CenterCameraOnElement has no scene object to centre on");
    }
    // A null move counts as done, so the error paths finish here.
    FinishWhenDone(*this, move_);
}

void CenterCameraOnElement::OnUpdate() { FinishWhenDone(*this, move_); }

void CenterCameraOnPoint::OnEnter() {
    move_.reset();
    if (auto* service = Service()) move_ = service->CenterOn(FocusPoint.Value(), Duration.Value());
    FinishWhenDone(*this, move_);
}

void CenterCameraOnPoint::OnUpdate() { FinishWhenDone(*this, move_); }

// The action ends at once, but the lock is not undone on leaving; UnlockCameraFromSceneElement
// calls Unlock.
void LockCamera::OnEnter() {
    if (auto* service = Service()) service->Lock();
    Finish();
}

void LockCameraOnElement::OnEnter() {
    if (auto* service = Service()) service->LockOnElement(SceneObject.Value());
    Finish();
}

void UnlockCameraFromSceneElement::OnEnter() {
    if (auto* service = Service()) service->Unlock();
    Finish();
}

}  // namespace modules::camera
