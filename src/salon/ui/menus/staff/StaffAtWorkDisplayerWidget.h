/*
 * Specializes the staff tile panel for a single work area, which it remembers between refreshes.
 * The base class owns the tiles and their pool, while this class adds the area, its labels and the
 * button's subscription. Injection has two parts, the base services and the three taken by
 * InjectAtWorkServices, and Inject supplies both.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Text.h"
#include "salon/rules/zones/ZoneEnums.h"
#include "salon/ui/menus/staff/StaffDisplayerWidget.h"

namespace platform {
class Localization;
}
namespace salon::game::time {
class ReceptionService;
}

namespace salon::ui::menus::staff {

class IStaffMenuEventsListener;

// The chairs of one work area: its working employees by priority, then empty chairs up to the area's
// capacity, and a button to the other work area while that area has a reception.
class StaffAtWorkDisplayerWidget
    : public platform::Cloneable<StaffAtWorkDisplayerWidget, StaffDisplayerWidget> {
  public:
    static constexpr std::string_view kTypeName = "StaffAtWorkDisplayerWidget";
    // Looked up as a format text that receives the area's name as its argument.
    static constexpr const char* kAtWorkKey = "UI_ATWORK";
    static constexpr const char* kSheet = "UI";
    template <class V>
    void Describe(V& v) {
        // The base fields are described first; without this call the tile blueprint and parent
        // would be missing from the description.
        StaffDisplayerWidget::Describe(v);
        v("_atWorkLabel", atWorkLabel);
        v("_nextAreaButton", nextAreaButton);
        v("_nextWorkAreaLabel", nextWorkAreaLabel);
    }

    platform::Ref<platform::ui::Text> atWorkLabel;
    platform::Ref<core::ui::ButtonBase> nextAreaButton;
    platform::Ref<platform::ui::Text> nextWorkAreaLabel;

    StaffAtWorkDisplayerWidget() = default;
    // Copies only the described references. Services, the click slot and the work area are left at
    // their defaults, so a clone of a panel showing another area starts at ZezuvIder again.
    StaffAtWorkDisplayerWidget(const StaffAtWorkDisplayerWidget& other)
        : Cloneable(other),
          atWorkLabel(other.atWorkLabel),
          nextAreaButton(other.nextAreaButton),
          nextWorkAreaLabel(other.nextWorkAreaLabel) {}

    void Inject(platform::DiContainer& container) override;
    void InjectAtWorkServices(std::shared_ptr<game::time::ReceptionService> receptions,
                              std::shared_ptr<IStaffMenuEventsListener> eventsListener,
                              std::shared_ptr<platform::Localization> localization);

    // The labels and the next-area button follow; the tiles wait for the next refresh.
    void SetWorkArea(rules::eWorkAreaType workArea);
    [[nodiscard]] rules::eWorkAreaType WorkArea() const { return workArea_; }

  protected:
    // Replaces the base list of all employees with those of the current area, padded with null for
    // free chairs.
    [[nodiscard]] EmployeeList GetEmployees() const override;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override { nextAreaClick_.Unsubscribe(); }

  private:
    // Reads workArea_, so the area must be assigned before this is called.
    void RefreshWorkArea();
    [[nodiscard]] std::string AreaName(rules::eWorkAreaType area) const;

    std::shared_ptr<game::time::ReceptionService> receptions_;
    // Owned here, but the button's callback takes only a weak reference to it.
    std::shared_ptr<IStaffMenuEventsListener> eventsListener_;
    std::shared_ptr<platform::Localization> localization_;
    platform::SubscriptionSlot nextAreaClick_;
    rules::eWorkAreaType workArea_ = rules::eWorkAreaType::ZezuvIder;
};

}  // namespace salon::ui::menus::staff
