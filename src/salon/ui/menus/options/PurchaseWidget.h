/*
 * Ties one button of the scene to a listener that is injected at run time, and holds the click
 * subscription between subscribing and unsubscribing.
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

// The restore-purchases button.
class PurchaseWidget : public platform::Cloneable<PurchaseWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "PurchaseWidget";
    template <class V>
    void Describe(V& v) {
        v("_restoreButton", restoreButton);
    }

    // Set on the scene object.
    platform::Ref<core::ui::ButtonBase> restoreButton;

    PurchaseWidget() = default;
    // Only the scene reference is copied. The listener and the subscription start empty, so a copy
    // needs its own injection and its own subscribing.
    PurchaseWidget(const PurchaseWidget& other) : Cloneable(other), restoreButton(other.restoreButton) {}

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<IOptionsMenuEventsListener> listener) { listener_ = listener; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override { click_.Unsubscribe(); }

  private:
    // Weak, so the widget does not keep the listener alive; it is locked anew for each click.
    std::weak_ptr<IOptionsMenuEventsListener> listener_;
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::menus
