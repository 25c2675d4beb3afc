#pragma once

namespace salon::ui::menus::story {

class CharacterElementWidget;

// What the story menu's character list asks of its controller.
class IStoryMenuEventsListener {
  public:
    virtual ~IStoryMenuEventsListener() = default;
    virtual void OnCharacterSelected(CharacterElementWidget& element) = 0;
};

}  // namespace salon::ui::menus::story
