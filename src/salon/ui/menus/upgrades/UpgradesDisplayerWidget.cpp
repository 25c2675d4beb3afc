/*
 * Keeps the list of upgrade elements for one zone. SetData spawns a pooled element per upgrade in
 * sorted order, and Refresh passes the filter type to each element and updates it. A choice in the
 * filter widget stores the new type and calls Refresh, without rebuilding the list. The filter
 * widget's life cycle and subscriptions are driven from here. SetData does not refresh the
 * elements, so its caller has to.
 */
#include "salon/ui/menus/upgrades/UpgradesDisplayerWidget.h"

#include <algorithm>

#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::ui::menus::upgrades {

void UpgradesDisplayerWidget::InitializeInternal() {
    if (const auto filter = filterWidget.Get()) filter->Initialize();
    // Uses container_, so Inject or InjectContainer has to come first.
    pool_ = std::make_shared<core::pools::InternalPool<UpgradeElementWidget>>(
        elementTemplate, elementsContainer, kPoolSize, container_);
    elements_.clear();
}

void UpgradesDisplayerWidget::DisposeInternal() {
    // The elements go back while the pool still exists; after the reset there would be nothing to
    // return them to.
    DespawnAll();
    if (pool_) pool_->Dispose();
    pool_.reset();
    if (const auto filter = filterWidget.Get()) filter->Dispose();
}

void UpgradesDisplayerWidget::SubscribeToEventsInternal() {
    const auto filter = filterWidget.Get();
    if (!filter) return;
    // This listener is in place before the filter starts listening to its own tabs, so no choice
    // is missed.
    filtered_ = filter->onFiltered.AddListener(
        [self = platform::RefTo<UpgradesDisplayerWidget>(*this)](rules::eUpgradeSystemType type) {
            const auto widget = self.Get();
            if (!widget) return;
            widget->FilteredCutType = type;
            widget->Refresh();
        });
    filter->SubscribeToEvents();
}

void UpgradesDisplayerWidget::UnSubscribeToEventsInternal() {
    filtered_.Unsubscribe();
    if (const auto filter = filterWidget.Get()) filter->UnSubscribeToEvents();
}

void UpgradesDisplayerWidget::DespawnAll() {
    for (const auto& element : elements_) {
        // Undoes the Initialize from SetData before the element returns to the pool.
        if (const auto live = element.Get()) live->Dispose();
        if (pool_) pool_->Despawn(element);
    }
    elements_.clear();
}

void UpgradesDisplayerWidget::SetData(std::shared_ptr<rules::UpgradeableZoneController> zone) {
    zone_ = std::move(zone);
    // ResetFilter below shows the hair tab without raising onFiltered, so the type is set here by
    // hand. Otherwise a beard choice from the last chair would still filter the list under an
    // active hair tab. For other zone types the value stays as it was.
    if (zone_ && zone_->ZoneType() == rules::eZoneType::ChairCut)
        FilteredCutType = rules::eUpgradeSystemType::Hair;
    if (const auto filter = filterWidget.Get()) filter->ResetFilter();
    DespawnAll();
    // The old elements are already gone, so a null zone or one without upgrades leaves an empty
    // list.
    if (!zone_ || !zone_->Upgrades() || !pool_) return;
    std::vector<std::shared_ptr<rules::UpgradeController>> upgrades;
    for (const auto& [id, upgrade] : zone_->Upgrades()->Upgrades()) upgrades.push_back(upgrade);
    // A stable sort keeps upgrades with equal orders in the zone's own sequence: A with 2, B with
    // 1 and C with 1 come out as B, C, A.
    std::stable_sort(upgrades.begin(), upgrades.end(), [](const auto& a, const auto& b) {
        return a->StaticModel().displayerOrder < b->StaticModel().displayerOrder;
    });
    const auto container = elementsContainer.Get();
    for (const auto& upgrade : upgrades) {
        const auto element = pool_->Spawn();
        const auto live = element.Get();
        if (!live) continue;
        live->gameObject()->SetActive(true);
        live->Initialize();
        live->SetData(upgrade);
        if (container) live->gameObject()->SetParent(container, false);
        elements_.push_back(element);
    }
}

void UpgradesDisplayerWidget::Refresh() {
    for (const auto& element : elements_) {
        const auto live = element.Get();
        if (!live) continue;
        // Each live element gets the type on every refresh, so switching tabs needs no respawn.
        live->Filter(FilteredCutType);
        live->Refresh();
    }
}

void UpgradesDisplayerWidget::SetButtonNames() {
    // Advances for live elements alone, so the names have no gaps: if the second of three is gone,
    // the others get 0 and 1.
    int index = 0;
    for (const auto& element : elements_)
        if (const auto live = element.Get()) live->SetButtonName(index++);
}

}  // namespace salon::ui::menus::upgrades
