/*
 * Declares a list that owns its pool, its elements and its selection subscriptions, and reports
 * choices through one event. The usual order is Initialize, SetData, subscribe, Refresh, then
 * SelectFirst, since SetData needs the pool and selections are heard only from elements that
 * existed when subscribing. A copy takes the template and container references and builds a pool
 * and elements of its own.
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
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/UiEvent.h"
#include "salon/ui/menus/styles/StyleElementWidget.h"

namespace salon::rules {
class IGameplayEventsListener;
class StyleController;
}  // namespace salon::rules

namespace salon::ui::menus::styles {

// The list of one tab's styles, one element per style in game-data order, one of them selected. Each
// element's object is named after its style, so the tutorial pointers find it.
class StylesDisplayerWidget : public platform::Cloneable<StylesDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "StylesDisplayerWidget";
    // Handed to the pool when it is created; SetData still asks for one element per style, however
    // many there are.
    static constexpr int kPoolSize = 10;
    template <class V>
    void Describe(V& v) {
        v("_elementTemplate", elementTemplate);
        v("_elementsContainer", elementsContainer);
    }

    platform::Ref<StyleElementWidget> elementTemplate;
    platform::Ref<platform::GameObject> elementsContainer;

    // Raised after the other elements are deselected. Both Initialize and Dispose remove its
    // listeners.
    platform::ui::UiEvent<std::shared_ptr<rules::StyleController>> onStyleSelected;

    StylesDisplayerWidget() = default;
    StylesDisplayerWidget(const StylesDisplayerWidget& other)
        : Cloneable(other),
          elementTemplate(other.elementTemplate),
          elementsContainer(other.elementsContainer) {}

    void Inject(platform::DiContainer& container) override;
    void InjectServices(platform::ContainerHandle container,
                        std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents);

    // Rebuilds the list from fresh elements.
    void SetData(std::vector<std::shared_ptr<rules::StyleController>> styles);
    void Refresh();
    void SelectFirst();

    // SetData and Dispose empty this vector, so references taken from it should not be kept across
    // them. It can be shorter than Styles() when a spawn gives no element.
    [[nodiscard]] const std::vector<platform::Ref<StyleElementWidget>>& Elements() const { return elements_; }
    [[nodiscard]] const std::vector<std::shared_ptr<rules::StyleController>>& Styles() const {
        return styles_;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override { selections_.clear(); }

  private:
    void DespawnAll();
    void OnElementSelected(int index, const std::shared_ptr<rules::StyleController>& style);

    platform::ContainerHandle container_;
    // Optional: selection works without it, and it is told after onStyleSelected.
    std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents_;
    // Exists from Initialize to Dispose.
    std::shared_ptr<core::pools::InternalPool<StyleElementWidget>> pool_;
    std::vector<platform::Ref<StyleElementWidget>> elements_;
    std::vector<std::shared_ptr<rules::StyleController>> styles_;
    // Subscriptions to the elements' onSelected; SetData clears them along with the elements.
    std::vector<platform::SubscriptionSlot> selections_;
};

}  // namespace salon::ui::menus::styles
