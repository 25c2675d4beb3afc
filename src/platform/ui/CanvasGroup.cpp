/*
 * Both checks walk from the object up to its root and end at the first enabled group that forbids,
 * or at a barrier to the groups above. With no enabled group on the way the answer is yes.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const GameObject* holder = nullptr;
    for (const GameObject* current = &object; current != nullptr; current = holder) {
        for (const auto& group : current->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
        holder = current->parent().Get();
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    const GameObject* holder = nullptr;
    for (const GameObject* current = &object; current != nullptr; current = holder) {
        // The stop is only noted here, so the object's remaining groups can still refuse;
        // AllowsInteraction returns at once at such a group.
        bool stop = false;
        for (const auto& group : current->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->blocksRaycasts) return false;
            if (group->ignoreParentGroups) stop = true;
        }
        const auto canvas = current->GetComponent<Canvas>();
        if (stop || (canvas && canvas->overrideSorting)) return true;
        holder = current->parent().Get();
    }
    return true;
}

}  // namespace platform::ui
