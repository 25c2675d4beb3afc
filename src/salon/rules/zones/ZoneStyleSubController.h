#pragma once

#include <string>
#include <vector>

#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

// A zone's furniture style: the current one (the model's CurrentStyle), the bought ones and previews.
class ZoneStyleSubController : public VeskoZoneSubController {
  public:
    // Sets the model's style to none.
    explicit ZoneStyleSubController(VeskoZoneController& zone);

    std::string DefaultStyleName;

    [[nodiscard]] int StyleIndex() const;
    [[nodiscard]] const std::vector<int>& PurchasedStyles() const { return purchasedStyles_; }

    // The style's name for a valid index, else DefaultStyleName.
    [[nodiscard]] std::string GetStyleName(int index) const;
    // Chooses the style: shown on the view, the zone unlocked (any index but -1), a valid index bought.
    void SetZoneStyle(int styleIndex, bool forceRefreshView);
    // Shows a style by name; forced, the zone and its children redraw.
    void SetZoneStyle(const std::string& styleName, bool forceRefreshView);
    // Shows a style without choosing it.
    void ForceZoneStyle(const std::string& styleName) { SetZoneStyle(styleName, true); }
    void SaveStyleAsPurchased(int styleIndex);
    [[nodiscard]] bool HasPurchasedStyle(int styleIndex) const;
    void PreviewStyle(int styleIndex);
    void HidePreviewStyle();
    [[nodiscard]] bool HasPremiumStyle() const;
    [[nodiscard]] bool IsPremiumStyle(int styleIndex) const;
    // The last index with that name; -1 when none.
    [[nodiscard]] int GetIndexForStyleName(const std::string& name) const;
    [[nodiscard]] bool HasPurchasedPremiumStyle() const;
    void LoadPurchasedStyles(const std::vector<int>& list);
    void SetDefaultStyleName(std::string name) { DefaultStyleName = std::move(name); }
    void Clear() { purchasedStyles_.clear(); }

  private:
    [[nodiscard]] bool IsValidStyle(int styleIndex) const;

    std::vector<int> purchasedStyles_;
};

}  // namespace salon::rules
