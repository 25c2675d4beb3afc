/*
 * Applies one element name to two separate touch filters and later lifts both. Either target may
 * be absent, and the other is still updated.
 */
#include "salon/rules/input/InputService.h"

#include "core/ui/FilteredInputModule.h"
#include "modules/select/Primary/ISelectService.h"
#include "platform/log/Log.h"

namespace salon::rules {

void InputService::LockInput(const std::string& allowedElementName) {
    platform::Log::Info("#Input# Input locked to " + allowedElementName + " and select to Invalid");
    if (const auto module = inputModule_.Get()) module->clickableObject = allowedElementName;
    if (selectService_) selectService_->Lock(allowedElementName);
}

void InputService::UnlockInput() {
    platform::Log::Info("#Input# Input unlocked and select unfiltered.");
    if (const auto module = inputModule_.Get()) {
        // Unlocking clears more than LockInput sets: the exceptions list and both touch handlers
        // go too, so whoever installed them must do so again after an unlock.
        module->clickableObject.reset();
        module->clickableWithoutCallbackObjects.clear();
        module->onTouchHandled = nullptr;
        module->onTouchUnhandled = nullptr;
    }
    if (selectService_) selectService_->Unlock();
}

}  // namespace salon::rules
