/*
 * Fills the style list for one zone with pooled widgets and keeps them in display order. Refresh
 * returns the former widgets to the pool, sorts the style indices, leaves out a premium style that
 * may not be shown and sets up one widget for each remaining index. The pool exists only between
 * InitializeInternal and DisposeInternal. SelectStyle and RefreshBuyButtons then work on whatever
 * the last Refresh put in the list.
 */
#include "salon/ui/menus/furniture/FurnitureStylesDisplayerWidget.h"

#include <algorithm>
#include <numeric>

#include "platform/di/DiContainer.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::ui::menus::furniture {

int FurnitureStylesDisplayerWidget::ZoneStyleComprarer::Compare(int first, int second) const {
    const auto* style = zone ? zone->Style() : nullptr;
    // Comparing the premium index with itself would give -1 here, so operator() rules out equal
    // indices first; a sort needs an element never to be less than itself. With four styles and
    // premium index 2 the order is 2, 0, 1, 3.
    if (style && style->IsPremiumStyle(first)) return -1;
    if (style && style->IsPremiumStyle(second)) return 1;
    return first < second ? -1 : (first > second ? 1 : 0);
}

void FurnitureStylesDisplayerWidget::Inject(platform::DiContainer& container) {
    InjectContainer(container.handle());
}

void FurnitureStylesDisplayerWidget::InitializeInternal() {
    // The pool is built with the container held at this moment, so InjectContainer has to come
    // before initialization.
    pool_ = std::make_shared<core::pools::InternalPool<FurnitureStyleWidget>>(
        styleWidgetTemplate, stylesParent, kPoolSize, container_);
    widgets_.clear();
}

void FurnitureStylesDisplayerWidget::DisposeInternal() {
    // Widgets go back while the pool still exists; DespawnAll skips the return once pool_ is null.
    DespawnAll();
    if (pool_) pool_->Dispose();
    pool_.reset();
    zone_.reset();
}

void FurnitureStylesDisplayerWidget::DespawnAll() {
    for (const auto& widget : widgets_) {
        if (const auto live = widget.Get()) live->Dispose();
        if (pool_) pool_->Despawn(widget);
    }
    widgets_.clear();
}

void FurnitureStylesDisplayerWidget::Refresh(const std::shared_ptr<rules::VeskoZoneController>& zone) {
    DespawnAll();
    zone_ = zone;
    if (!zone_ || !pool_) return;
    // A negative style count is raised to 0, since the cast to an unsigned size would turn it into
    // a huge one.
    std::vector<int> indices(static_cast<std::size_t>(std::max(zone_->StaticModel().styles, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    // A premium style that is not one of the indices compares as any other.
    std::ranges::stable_sort(indices, ZoneStyleComprarer{zone_.get()});
    const auto* style = zone_->Style();
    const auto* offer = zone_->FlashOffer();
    const bool offerAvailable = offer && offer->IsFlashOfferAvailable();
    const auto parent = stylesParent.Get();
    for (const int index : indices) {
        const bool premium = style && style->IsPremiumStyle(index);
        // In a story moment even an owned premium style is skipped. Otherwise, with four styles,
        // premium index 2 not bought and no offer available, the list shows 0, 1, 3.
        if (premium && (IsCutscene || (!offerAvailable && !style->HasPurchasedStyle(index)))) continue;
        const auto widget = pool_->Spawn();
        const auto live = widget.Get();
        if (!live) continue;
        if (parent) live->gameObject()->SetParent(parent, false);
        live->gameObject()->SetActive(true);
        live->Initialize(zone_, index);
        live->SubscribeToEvents();
        widgets_.push_back(widget);
    }
    for (const auto& widget : widgets_) {
        if (const auto live = widget.Get()) {
            live->SetImage();
            live->SetPrice();
        }
    }
    if (const auto content = scrollContent.Get()) content->anchoredPosition = {0, 0};
}

void FurnitureStylesDisplayerWidget::SelectStyle(int styleIndex) {
    // Widgets that do not match are told too, which clears the former outline. An index not in the
    // list, such as -1, leaves none selected.
    for (const auto& widget : widgets_)
        if (const auto live = widget.Get()) live->SetAsSelected(live->StyleIndex() == styleIndex);
}

void FurnitureStylesDisplayerWidget::RefreshBuyButtons() {
    for (const auto& widget : widgets_)
        if (const auto live = widget.Get()) live->RefreshBuyButton();
}

std::vector<int> FurnitureStylesDisplayerWidget::ShownIndices() const {
    std::vector<int> shown;
    for (const auto& widget : widgets_)
        if (const auto live = widget.Get()) shown.push_back(live->StyleIndex());
    return shown;
}

}  // namespace salon::ui::menus::furniture
