/*
 * Declares the upgrade list and the state it keeps for the zone shown. The container handle has to
 * be set before initialisation, because the pool is built with it; SetData then fills the list and
 * Refresh brings it up to date. The filter widget is optional, since each use checks it.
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
#include "salon/rules/zones/upgrades/UpgradeEnums.h"
#include "salon/ui/menus/upgrades/UpgradeElementWidget.h"
#include "salon/ui/menus/upgrades/UpgradesFilterWidget.h"

namespace salon::rules {
class UpgradeableZoneController;
}

namespace salon::ui::menus::upgrades {

// The upgrade list of the zone shown: one element per upgrade in display order, hair or beard upgrades
// filtered for cutting chairs.
class UpgradesDisplayerWidget : public platform::Cloneable<UpgradesDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "UpgradesDisplayerWidget";
    // Handed to the pool as its size; the number of elements follows the zone's upgrades.
    static constexpr int kPoolSize = 10;
    template <class V>
    void Describe(V& v) {
        v("_elementTemplate", elementTemplate);
        v("_filterWidget", filterWidget);
        v("_elementsContainer", elementsContainer);
    }

    // The pool is built from this at initialisation.
    platform::Ref<UpgradeElementWidget> elementTemplate;
    platform::Ref<UpgradesFilterWidget> filterWidget;
    // Given to the pool as parent, and set again on each spawned element when it is live.
    platform::Ref<platform::GameObject> elementsContainer;

    // The type the next Refresh passes on. It stays Global until a cutting chair or the filter
    // sets it. After changing it from outside, call Refresh to apply it.
    rules::eUpgradeSystemType FilteredCutType = rules::eUpgradeSystemType::Global;

    UpgradesDisplayerWidget() = default;
    // FilteredCutType is not copied: a clone starts at Global, with no zone, elements or pool of
    // its own yet.
    UpgradesDisplayerWidget(const UpgradesDisplayerWidget& other)
        : Cloneable(other),
          elementTemplate(other.elementTemplate),
          filterWidget(other.filterWidget),
          elementsContainer(other.elementsContainer) {}

    void Inject(platform::DiContainer& container) override { container_ = container.handle(); }
    // Does the work of Inject for an owner that has a handle but no DiContainer.
    void InjectContainer(platform::ContainerHandle container) { container_ = std::move(container); }

    // Replaces all elements and puts the filter back on hair. Null empties the list.
    void SetData(std::shared_ptr<rules::UpgradeableZoneController> zone);
    void Refresh();
    // Names the elements' upgrade buttons for the tutorial pointers by list position, the first one 0.
    void SetButtonNames();

    // In display order; the next SetData or dispose clears it, so take it afresh after either.
    [[nodiscard]] const std::vector<platform::Ref<UpgradeElementWidget>>& Elements() const {
        return elements_;
    }
    // Null until SetData is given a zone.
    [[nodiscard]] const std::shared_ptr<rules::UpgradeableZoneController>& Zone() const { return zone_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    // Leaves pool_ in place, so SetData can spawn again straight after it.
    void DespawnAll();

    platform::ContainerHandle container_;
    // Exists from InitializeInternal to DisposeInternal; SetData without it leaves the list empty.
    std::shared_ptr<core::pools::InternalPool<UpgradeElementWidget>> pool_;
    std::vector<platform::Ref<UpgradeElementWidget>> elements_;
    std::shared_ptr<rules::UpgradeableZoneController> zone_;
    // The link to the filter's onFiltered, released in UnSubscribeToEventsInternal.
    platform::SubscriptionSlot filtered_;
};

}  // namespace salon::ui::menus::upgrades
