/*
 * Forwards a tapped element to the menu, and ignores it without one.
 */
#include "salon/ui/menus/story/StoryMenuController.h"

namespace salon::ui::menus::story {

void StoryMenuController::OnCharacterSelected(CharacterElementWidget& element) {
    if (const auto view = menu.Get()) view->SelectCharacter(element);
}

}  // namespace salon::ui::menus::story
