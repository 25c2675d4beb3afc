/*
 * Keeps the character list and the page beside it in step. Both ways of changing the selection,
 * the refresh before showing and a tapped element, update the list first and then copy its
 * selected record to the board. The board therefore never picks a character itself.
 */
#include "salon/ui/menus/story/StoryMenu.h"

#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/ui/framework/VeskoUISystem.h"

namespace salon::ui::menus::story {

CharacterElementWidget* StoryMenu::SelectedCharacterElement() const {
    const auto list = charactersDisplayerWidget.Get();
    return list ? list->SelectedCharacterElement() : nullptr;
}

void StoryMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto board = characterStoryBoard.Get()) board->Initialize();
    if (const auto list = charactersDisplayerWidget.Get()) list->Initialize();
}

void StoryMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto board = characterStoryBoard.Get()) board->Dispose();
    if (const auto list = charactersDisplayerWidget.Get()) list->Dispose();
}

void StoryMenu::SelectCharacter(CharacterElementWidget& element) {
    if (const auto list = charactersDisplayerWidget.Get()) list->SelectCharacter(element);
    // Reads the selection back from the list, so it has to follow the list's own update.
    ShowSelectedOnBoard();
}

void StoryMenu::ShowSelectedOnBoard() const {
    const auto board = characterStoryBoard.Get();
    const auto* selected = SelectedCharacterElement();
    // Without a selection the board keeps what it showed.
    if (board && selected && selected->StoryCharacterModel)
        board->SetCharacter(*selected->StoryCharacterModel);
}

void StoryMenu::PreShow() {
    VeskoMenu::PreShow();
    // The refresh selects the first element, which the board call below then shows.
    if (const auto list = charactersDisplayerWidget.Get()) list->Refresh();
    ShowSelectedOnBoard();
}

void StoryMenu::PreHide() {
    VeskoMenu::PreHide();
    if (auto* system = uiSystem_.Get()) system->RefreshAlertIcons();
}

}  // namespace salon::ui::menus::story
