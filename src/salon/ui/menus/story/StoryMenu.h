#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/story/CharacterStoryBoard.h"
#include "salon/ui/menus/story/CharactersDisplayerWidget.h"

namespace salon::ui::menus::story {

// The character book of the story: every visible story character, and the page of the selected one.
// Closing it refreshes the HUD's badges, so the new-character alert follows what the player has looked at.
class StoryMenu : public platform::Cloneable<StoryMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "StoryMenu";
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_characterStoryBoard", characterStoryBoard);
        v("_charactersDisplayerWidget", charactersDisplayerWidget);
    }

    platform::Ref<CharacterStoryBoard> characterStoryBoard;
    platform::Ref<CharactersDisplayerWidget> charactersDisplayerWidget;

    StoryMenu() = default;
    StoryMenu(const StoryMenu& other)
        : Cloneable(other),
          characterStoryBoard(other.characterStoryBoard),
          charactersDisplayerWidget(other.charactersDisplayerWidget) {}

    [[nodiscard]] CharacterStoryBoard* CharacterStoryBoardWidget() const { return characterStoryBoard.Get(); }
    [[nodiscard]] CharactersDisplayerWidget* CharactersDisplayer() const {
        return charactersDisplayerWidget.Get();
    }
    [[nodiscard]] CharacterElementWidget* SelectedCharacterElement() const;

    // Selects the element in the list and shows its record on the board.
    void SelectCharacter(CharacterElementWidget& element);

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PreHide() override;

  private:
    void ShowSelectedOnBoard() const;
};

}  // namespace salon::ui::menus::story
