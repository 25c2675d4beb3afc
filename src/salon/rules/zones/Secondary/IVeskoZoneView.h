#pragma once

#include <optional>
#include <string>

#include "modules/zones/Secondary/IZoneView.h"
#include "platform/values/Vector.h"

namespace salon::rules::Secondary {

// What a salon zone asks of its scene view beyond the module's zone view.
class IVeskoZoneView : public modules::zones::Secondary::IZoneView {
  public:
    // The style the view shows before any is chosen.
    [[nodiscard]] virtual std::string InitialStyleName() const = 0;
    [[nodiscard]] virtual std::string StyleName() const = 0;
    virtual void SetStyleName(const std::string& styleName) = 0;
    // Raised around a redraw that must reach the children even when the visual level stays.
    [[nodiscard]] virtual bool ForceViewRefresh() const = 0;
    virtual void SetForceViewRefresh(bool force) = 0;
    // The visual level the view shows now.
    [[nodiscard]] virtual int VisualLevel() const = 0;
    // The level last given to the view; taking a new one re-registers the slots of its level object.
    [[nodiscard]] virtual int CurrentLevel() const = 0;
    virtual void SetCurrentLevel(int level) = 0;
    // Where the flash-offer bubble sits, when the view has such a point.
    [[nodiscard]] virtual std::optional<platform::Vector3> FlashOfferPoint() const = 0;
    // The placeholder of a style at the current visual level in place of the real level object, and back
    // to the real object drawn in the given style.
    virtual void ShowStylePlaceholder(const std::string& styleName) = 0;
    virtual void HideStylePlaceholder(const std::string& styleName) = 0;
};

}  // namespace salon::rules::Secondary
