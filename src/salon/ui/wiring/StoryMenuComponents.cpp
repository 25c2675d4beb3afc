/*
 * Adds the component types of two menus, story and love interest, to the registry it is given.
 * RegisterUiComponents reaches both through this one call.
 */
#include "salon/ui/wiring/StoryMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenu.h"
#include "salon/ui/menus/story/StoryMenu.h"

namespace salon::ui {

void RegisterStoryMenuComponents(platform::ComponentRegistry& registry) {
    registry.Register<menus::story::StoryMenu>();
    registry.Register<menus::story::CharactersDisplayerWidget>();
    registry.Register<menus::story::CharacterElementWidget>();
    registry.Register<menus::story::CharacterStoryBoard>();
    // The love-interest types come from another namespace than the story types, so the names in
    // this function are written out instead of using one namespace directive.
    registry.Register<menus::loveinterest::LoveInterestMenu>();
    registry.Register<menus::loveinterest::LoveInterestCharacterDisplayerWidget>();
    registry.Register<menus::loveinterest::LoveInterestCharacterWidget>();
}

}  // namespace salon::ui
