/*
 * Keeps the chosen style in the zone's model and the bought indexes in a list of its own. Choosing
 * by index updates the model, then the view, then the purchases; the overload by name touches the
 * view alone. Premium checks go through names, which are mapped back to indexes.
 */
#include "salon/rules/zones/ZoneStyleSubController.h"

#include <algorithm>

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

ZoneStyleSubController::ZoneStyleSubController(VeskoZoneController& zone) : VeskoZoneSubController(zone) {
    // This overwrites the model, so a saved style has to be applied after construction.
    zone.veskoModel()->CurrentStyle = VeskoZoneModel::NO_STYLE;
}

int ZoneStyleSubController::StyleIndex() const { return veskoZone_.veskoModel()->CurrentStyle; }

bool ZoneStyleSubController::IsValidStyle(int styleIndex) const {
    // With 3 styles, 0 to 2 are valid; -1 and 3 are not.
    return styleIndex >= 0 && styleIndex < veskoZone_.StaticModel().styles;
}

std::string ZoneStyleSubController::GetStyleName(int index) const {
    if (!IsValidStyle(index)) return DefaultStyleName;
    return veskoZone_.veskoModel()->GetStyleName(index);
}

void ZoneStyleSubController::SetZoneStyle(int styleIndex, bool forceRefreshView) {
    veskoZone_.veskoModel()->CurrentStyle = styleIndex;
    SetZoneStyle(GetStyleName(styleIndex), forceRefreshView);
    if (styleIndex != VeskoZoneModel::NO_STYLE) veskoZone_.veskoModel()->isUnlocked_ = true;
    SaveStyleAsPurchased(styleIndex);
}

void ZoneStyleSubController::SetZoneStyle(const std::string& styleName, bool forceRefreshView) {
    const auto& view = veskoZone_.View();
    // Without a view nothing is drawn, but the overload by index has already stored the choice in
    // the model.
    if (!view) return;
    view->SetStyleName(styleName);
    if (!forceRefreshView) return;
    // The flag is up just for this one redraw; left set, it would still be in force at later ones.
    view->SetForceViewRefresh(true);
    veskoZone_.ShowViewCurrentLevel();
    view->SetForceViewRefresh(false);
}

void ZoneStyleSubController::SaveStyleAsPurchased(int styleIndex) {
    // Loading {1, 1, 7} with 3 styles leaves {1}: the repeat and the invalid index are dropped.
    if (IsValidStyle(styleIndex) && !HasPurchasedStyle(styleIndex)) purchasedStyles_.push_back(styleIndex);
}

bool ZoneStyleSubController::HasPurchasedStyle(int styleIndex) const {
    return std::ranges::find(purchasedStyles_, styleIndex) != purchasedStyles_.end();
}

void ZoneStyleSubController::PreviewStyle(int styleIndex) {
    if (const auto& view = veskoZone_.View()) view->ShowStylePlaceholder(GetStyleName(styleIndex));
}

void ZoneStyleSubController::HidePreviewStyle() {
    const auto& view = veskoZone_.View();
    if (!view) return;
    // The name passed is that of the current style, whichever style was previewed.
    view->HideStylePlaceholder(GetStyleName(StyleIndex()));
}

bool ZoneStyleSubController::HasPremiumStyle() const {
    return !veskoZone_.StaticModel().premiumStyleName.empty();
}

bool ZoneStyleSubController::IsPremiumStyle(int styleIndex) const {
    return HasPremiumStyle() && veskoZone_.StaticModel().premiumStyleName == GetStyleName(styleIndex);
}

int ZoneStyleSubController::GetIndexForStyleName(const std::string& name) const {
    const auto& names = veskoZone_.StaticModel().styleNames;
    // Searches from the back, so "A" in {A, B, A} gives 2. The signed counter lets the loop end
    // below zero.
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

bool ZoneStyleSubController::HasPurchasedPremiumStyle() const {
    // An unknown name gives -1, which is not a valid index and so cannot be in the purchased list.
    return HasPremiumStyle() &&
           HasPurchasedStyle(GetIndexForStyleName(veskoZone_.StaticModel().premiumStyleName));
}

void ZoneStyleSubController::LoadPurchasedStyles(const std::vector<int>& list) {
    // Adds to what is already held; call Clear first to replace the list.
    for (const int style : list) SaveStyleAsPurchased(style);
}

}  // namespace salon::rules
