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
#include "platform/ui/RectTransform.h"
#include "salon/ui/menus/furniture/FurnitureStyleWidget.h"

namespace salon::ui::menus::furniture {

// A zone's furniture styles side by side, the premium one first. The premium style is left out in a story
// moment, and while the zone's offer is not running unless it was bought.
class FurnitureStylesDisplayerWidget
    : public platform::Cloneable<FurnitureStylesDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "FurnitureStylesDisplayerWidget";
    static constexpr int kPoolSize = 3;
    template <class V>
    void Describe(V& v) {
        v("_styleWidgetTemplate", styleWidgetTemplate);
        v("_stylesParent", stylesParent);
        v("_scrollContent", scrollContent);
    }

    platform::Ref<FurnitureStyleWidget> styleWidgetTemplate;
    platform::Ref<platform::GameObject> stylesParent;
    platform::Ref<platform::ui::RectTransform> scrollContent;

    bool IsCutscene = false;

    // Orders style indices with the zone's premium style first, the others by index.
    struct ZoneStyleComprarer {
        const rules::VeskoZoneController* zone = nullptr;
        [[nodiscard]] int Compare(int first, int second) const;
        bool operator()(int first, int second) const { return first != second && Compare(first, second) < 0; }
    };

    FurnitureStylesDisplayerWidget() = default;
    FurnitureStylesDisplayerWidget(const FurnitureStylesDisplayerWidget& other)
        : Cloneable(other),
          styleWidgetTemplate(other.styleWidgetTemplate),
          stylesParent(other.stylesParent),
          scrollContent(other.scrollContent) {}

    void Inject(platform::DiContainer& container) override;
    void InjectContainer(platform::ContainerHandle container) { container_ = std::move(container); }

    void Refresh(const std::shared_ptr<rules::VeskoZoneController>& zone);
    // Marks each widget selected or not by its index.
    void SelectStyle(int styleIndex);
    void RefreshBuyButtons();

    [[nodiscard]] const std::shared_ptr<rules::VeskoZoneController>& SelectedFurniture() const {
        return zone_;
    }
    [[nodiscard]] const std::vector<platform::Ref<FurnitureStyleWidget>>& Widgets() const { return widgets_; }
    // The style indices shown, in their order.
    [[nodiscard]] std::vector<int> ShownIndices() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void DespawnAll();

    platform::ContainerHandle container_;
    std::shared_ptr<core::pools::InternalPool<FurnitureStyleWidget>> pool_;
    std::vector<platform::Ref<FurnitureStyleWidget>> widgets_;
    std::shared_ptr<rules::VeskoZoneController> zone_;
};

}  // namespace salon::ui::menus::furniture
