/*
 * Runs the touch-lock steps of a state machine against the input service and, for two of the
 * actions, the selection's tutorial helper. Services are looked up in Inject, which has to come
 * before OnEnter. On entry an action makes its calls and then finishes, even when a service is
 * absent, so a missing binding does not hold the machine up.
 */
#include "salon/rules/input/InputActions.h"

#include <string>

#include "core/ui/InputConstants.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "salon/rules/input/IInputService.h"
#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"

namespace salon::rules {

void InputAction::Inject(platform::DiContainer& container) {
    inputService_ = container.TryResolve<IInputService>();
}

IInputService* InputAction::Input() const {
    if (!inputService_) platform::Log::Error("#Input# " + TypeName() + " has no input service to act on");
    return inputService_.get();
}

void LockInput::OnEnter() {
    // The selection's two tap locks are left as they were; this action touches only the input
    // service.
    if (auto* input = Input()) input->LockInput(core::ui::InputConstants::LOCK_ALL_FILTER);
    Finish();
}

void LockInputToElement::Describe(platform::fsm::ParamVisitor& v) {
    v("ElementName", ElementName);
    v("blockLongTap", blockLongTap);
    v("blockSimpleTap", blockSimpleTap);
}

void LockInputToElement::Inject(platform::DiContainer& container) {
    // The base call fills inputService_; without it this override would leave Input() returning
    // null.
    InputAction::Inject(container);
    tutorialHelper_ = container.TryResolve<Secondary::IVeskoSelectTutorialHelperService>();
}

void LockInputToElement::OnEnter() {
    if (auto* input = Input()) input->LockInput(ElementName.Value());
    // The helper is optional and its absence is not logged, unlike that of the input service. Both
    // flags are written, so a false value releases a lock set by an earlier action.
    if (tutorialHelper_) {
        tutorialHelper_->SetLongTapLock(blockLongTap.Value());
        tutorialHelper_->SetSimpleTapLock(blockSimpleTap.Value());
    }
    Finish();
}

void UnlockInput::Inject(platform::DiContainer& container) {
    InputAction::Inject(container);
    tutorialHelper_ = container.TryResolve<Secondary::IVeskoSelectTutorialHelperService>();
}

void UnlockInput::OnEnter() {
    if (auto* input = Input()) input->UnlockInput();
    if (tutorialHelper_) {
        tutorialHelper_->SetSimpleTapLock(false);
        tutorialHelper_->SetLongTapLock(false);
    }
    Finish();
}

}  // namespace salon::rules
