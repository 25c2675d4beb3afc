#pragma once

#include "salon/ui/framework/IStoryMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/story/IStoryMenuEventsListener.h"
#include "salon/ui/menus/story/StoryMenu.h"

namespace salon::ui::menus::story {

// Opens the story menu from the HUD and passes the list's taps to the view.
class StoryMenuController : public framework::MenuController<StoryMenu>,
                            public framework::IStoryMenuController,
                            public IStoryMenuEventsListener {
  public:
    void Show() override { (void)ShowMenu(); }
    void OnCharacterSelected(CharacterElementWidget& element) override;
};

}  // namespace salon::ui::menus::story
