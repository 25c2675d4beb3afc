#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/InternalPool.h"
#include "core/ui/BaseWidget.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/ui/menus/story/CharacterElementWidget.h"

namespace salon::rules::Secondary {
class IStoryCharactersStaticModelsService;
}

namespace salon::ui::menus::story {

class IStoryMenuEventsListener;

// The story menu's list: an element per visible story character in game-data order, at most one selected.
// It is rebuilt from its pool on every opening, and the first element is selected then.
class CharactersDisplayerWidget
    : public platform::Cloneable<CharactersDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "CharactersDisplayerWidget";
    static constexpr int kPoolSize = 10;
    template <class V>
    void Describe(V& v) {
        v("_characterElementWidgetBlueprint", characterElementWidgetBlueprint);
        v("_characterElementsParent", characterElementsParent);
    }

    platform::Ref<CharacterElementWidget> characterElementWidgetBlueprint;
    platform::Ref<platform::GameObject> characterElementsParent;

    CharactersDisplayerWidget() = default;
    CharactersDisplayerWidget(const CharactersDisplayerWidget& other)
        : Cloneable(other),
          characterElementWidgetBlueprint(other.characterElementWidgetBlueprint),
          characterElementsParent(other.characterElementsParent) {}

    void Inject(platform::DiContainer& container) override;
    // The listener is held weakly: the controller reaches the list through its view.
    void InjectServices(platform::ContainerHandle container,
                        std::shared_ptr<rules::Secondary::IStoryCharactersStaticModelsService> staticModels,
                        std::weak_ptr<IStoryMenuEventsListener> listener);

    void Refresh();
    void SelectCharacter(CharacterElementWidget& element);
    // Nothing for an index outside the list.
    void SelectCharacter(int index);

    [[nodiscard]] const std::vector<platform::Ref<CharacterElementWidget>>& Elements() const {
        return elements_;
    }
    [[nodiscard]] CharacterElementWidget* SelectedCharacterElement() const { return selected_.Get(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    platform::ContainerHandle container_;
    std::shared_ptr<rules::Secondary::IStoryCharactersStaticModelsService> staticModels_;
    std::weak_ptr<IStoryMenuEventsListener> listener_;
    std::shared_ptr<core::pools::InternalPool<CharacterElementWidget>> pool_;
    std::vector<platform::Ref<CharacterElementWidget>> elements_;
    platform::Ref<CharacterElementWidget> selected_;
};

}  // namespace salon::ui::menus::story
