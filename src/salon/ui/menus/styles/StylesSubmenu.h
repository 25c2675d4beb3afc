#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/menus/styles/StyleInfoWidget.h"
#include "salon/ui/menus/styles/StylesDisplayerWidget.h"

namespace salon::rules {
class StyleController;
}

namespace salon::ui::menus::styles {

class IStylesMenuEventsListener;

// One tab of the styles menu: the list of its styles and the selected style's info panel.
class StylesSubmenu : public platform::Cloneable<StylesSubmenu> {
  public:
    static constexpr std::string_view kTypeName = "StylesSubmenu";
    template <class V>
    void Describe(V& v) {
        v("_styleInfoWidget", styleInfoWidget);
        v("_stylesDisplayerWidget", stylesDisplayerWidget);
    }

    platform::Ref<StyleInfoWidget> styleInfoWidget;
    platform::Ref<StylesDisplayerWidget> stylesDisplayerWidget;

    StylesSubmenu() = default;
    StylesSubmenu(const StylesSubmenu& other)
        : Cloneable(other),
          styleInfoWidget(other.styleInfoWidget),
          stylesDisplayerWidget(other.stylesDisplayerWidget) {}

    // The list first, then the info panel.
    void Initialize();
    void Dispose();
    // Listens to the list's selection, then hooks the list and the info panel; again at every call.
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    void SetData(std::shared_ptr<IStylesMenuEventsListener> listener,
                 std::vector<std::shared_ptr<rules::StyleController>> styles);
    void Refresh();
    void SelectFirst();

  private:
    void OnStyleSelected(const std::shared_ptr<rules::StyleController>& style);

    std::shared_ptr<IStylesMenuEventsListener> listener_;
    platform::SubscriptionSlot styleSelected_;
};

}  // namespace salon::ui::menus::styles
