/*
 * Binds a scene button to an injected listener, with a single slot holding the subscription that
 * the subscribe and unsubscribe hooks manage.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"

namespace salon::ui::menus {

class IOptionsMenuEventsListener;

// The customer-support button.
class SupportWidget : public platform::Cloneable<SupportWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "SupportWidget";
    template <class V>
    void Describe(V& v) {
        v("_supportButton", supportButton);
    }

    // Set on the scene object.
    platform::Ref<core::ui::ButtonBase> supportButton;

    SupportWidget() = default;
    // The listener and the click subscription are left out, so a clone does not report anything
    // until it has been injected and subscribed itself.
    SupportWidget(const SupportWidget& other) : Cloneable(other), supportButton(other.supportButton) {}

    void Inject(platform::DiContainer& container) override;
    // Call this before subscribing: the click callback takes its own copy of listener_, so a later
    // change does not reach a subscription already made.
    void InjectDependencies(std::shared_ptr<IOptionsMenuEventsListener> listener) { listener_ = listener; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override { click_.Unsubscribe(); }

  private:
    std::weak_ptr<IOptionsMenuEventsListener> listener_;
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::menus
