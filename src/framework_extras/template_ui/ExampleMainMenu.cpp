/*
 * Supplies the main menu's show and hide transitions: the animated pair returns tween sequences
 * built on the canvas group, and the instant pair sets its alpha directly.
 */
#include "framework_extras/template_ui/ExampleMainMenu.h"

#include "core/ui/UIAnimations.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace framework_extras::template_ui {

using core::ui::UIAnimations;

platform::tween::SequencePtr ExampleMainMenu::ShowInternal() {
    const auto rect = GetComponent<platform::ui::RectTransform>().Get();
    // The resting place is read from the rect: at y 50 the menu slides from 150 to 50, and without
    // a rect from 100 to 0.
    const float y = rect ? rect->anchoredPosition.y : 0;
    return UIAnimations::AppearVertical(canvasGroup_, y + 100, y, ANIMATIONS_DURATION);
}

platform::tween::SequencePtr ExampleMainMenu::HideInternal() {
    return UIAnimations::DisappearVertical(canvasGroup_, 0, 100, ANIMATIONS_DURATION);
}

void ExampleMainMenu::ShowInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
}

void ExampleMainMenu::HideInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 0;
}

}  // namespace framework_extras::template_ui
