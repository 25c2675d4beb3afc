/*
 * Combines the control's own flag with its object's state and its canvas groups, on each call.
 */
#include "platform/ui/Selectable.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

bool Selectable::IsInteractable() const {
    const auto owner = gameObject();
    return interactable && owner && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*owner);
}

}  // namespace platform::ui
