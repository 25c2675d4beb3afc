/*
 * Declares a row whose labels come from the scene and whose numbers are written by Refresh.
 * Localization is injected separately and should arrive before the first Refresh, because text
 * already written is not formatted again when it changes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class Localization;
}

namespace salon::ui::menus {

// One row of the daily statistics: today's figure beside yesterday's, both whole amounts with group
// separators.
class ReportWidget : public platform::Cloneable<ReportWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "ReportWidget";
    static constexpr std::string_view kFormat = "N0";
    template <class V>
    void Describe(V& v) {
        v("_todayAmountLabel", todayAmountLabel);
        v("_yesterdayAmountLabel", yesterdayAmountLabel);
    }

    // Set on the scene object.
    platform::Ref<platform::ui::Text> todayAmountLabel;
    platform::Ref<platform::ui::Text> yesterdayAmountLabel;

    ReportWidget() = default;
    // The copy shares the label references but not the localization, which stays null until the
    // copy is injected itself; until then its amounts are grouped with spaces.
    ReportWidget(const ReportWidget& other)
        : Cloneable(other),
          todayAmountLabel(other.todayAmountLabel),
          yesterdayAmountLabel(other.yesterdayAmountLabel) {}

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<platform::Localization> localization) {
        localization_ = std::move(localization);
    }

    // Both amounts are plain ints, so a fractional figure such as money must be rounded and
    // clamped by the caller.
    void Refresh(int todayAmount, int yesterdayAmount);

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    std::shared_ptr<platform::Localization> localization_;
};

}  // namespace salon::ui::menus
