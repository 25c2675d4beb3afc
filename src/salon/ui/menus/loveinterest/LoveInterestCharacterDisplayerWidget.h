/*
 * Declares the list part of the love-interest menu, which owns the element pool and remembers
 * which element is selected. The menu initializes it, calls Refresh() when it is about to show,
 * and passes clicked elements to SelectCharacter(). The authored references are public and
 * described by name, while the services and everything built at run time stay private.
 * SelectedCharacter() is what the menu reads to fill its portrait and enable its select button.
 */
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
#include "platform/ui/ScrollRect.h"
#include "salon/ui/menus/loveinterest/LoveInterestCharacterWidget.h"

namespace salon::rules {
class StoryCharactersService;
}
namespace salon::rules::Secondary {
class IStoryCharactersStaticModelsService;
}

namespace salon::ui::menus::loveinterest {

// The love-interest candidates in game-data order, at most one outlined. The selection stays with the
// element's place across rebuilds; the list scrolls only when it holds more than fit in view.
class LoveInterestCharacterDisplayerWidget
    : public platform::Cloneable<LoveInterestCharacterDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "LoveInterestCharacterDisplayerWidget";
    // Passed to the pool when it is created; Refresh() itself sets no limit on the number of
    // candidates.
    static constexpr int kPoolSize = 4;
    // The candidates that fit in view.
    static constexpr std::size_t kVisibleCandidates = 4;
    template <class V>
    void Describe(V& v) {
        // The described names carry a leading underscore that the fields lack, so renaming a field
        // must leave its string alone.
        v("_loveInterestCharacterWidgetBlueprint", loveInterestCharacterWidgetBlueprint);
        v("_loveInterestCharactersParent", loveInterestCharactersParent);
        v("_charactersScrollRect", charactersScrollRect);
    }

    platform::Ref<LoveInterestCharacterWidget> loveInterestCharacterWidgetBlueprint;
    platform::Ref<platform::GameObject> loveInterestCharactersParent;
    platform::Ref<platform::ui::ScrollRect> charactersScrollRect;

    LoveInterestCharacterDisplayerWidget() = default;
    // Copies just the authored references. Services, pool, elements and selection start empty, so
    // a copy needs its own injection and initialization before Refresh() has any effect.
    LoveInterestCharacterDisplayerWidget(const LoveInterestCharacterDisplayerWidget& other)
        : Cloneable(other),
          loveInterestCharacterWidgetBlueprint(other.loveInterestCharacterWidgetBlueprint),
          loveInterestCharactersParent(other.loveInterestCharactersParent),
          charactersScrollRect(other.charactersScrollRect) {}

    void Inject(platform::DiContainer& container) override;
    void InjectServices(platform::ContainerHandle container,
                        std::shared_ptr<rules::Secondary::IStoryCharactersStaticModelsService> staticModels,
                        std::shared_ptr<rules::StoryCharactersService> characters);

    void Refresh();
    void SelectCharacter(LoveInterestCharacterWidget& element);

    // Gives the live vector, not a snapshot: Refresh() and disposal clear it, so don't hold
    // iterators across them.
    [[nodiscard]] const std::vector<platform::Ref<LoveInterestCharacterWidget>>& Elements() const {
        return elements_;
    }
    // Null when nothing has been selected or the selected element no longer exists.
    [[nodiscard]] LoveInterestCharacterWidget* SelectedCharacter() const { return selected_.Get(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // Nothing to bind here, as each candidate hooks its own button while it is initialized.
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    platform::ContainerHandle container_;
    std::shared_ptr<rules::Secondary::IStoryCharactersStaticModelsService> staticModels_;
    std::shared_ptr<rules::StoryCharactersService> characters_;
    std::shared_ptr<core::pools::InternalPool<LoveInterestCharacterWidget>> pool_;
    std::vector<platform::Ref<LoveInterestCharacterWidget>> elements_;
    // Points at an element, not at a character. With A, B and C listed and B selected, a rebuild
    // without A puts C in the second element, and C is then the selected one.
    platform::Ref<LoveInterestCharacterWidget> selected_;
};

}  // namespace salon::ui::menus::loveinterest
