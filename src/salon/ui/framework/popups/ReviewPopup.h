/*
 * A menu with two buttons set in the scene, whose clicks go to one injected listener. The click
 * subscriptions sit in slots that are filled on subscribing and released on unsubscribing.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/VeskoMenu.h"

namespace salon::ui::framework {

class IReviewPopupEventsListener;

// Asks the player to rate the game: rate now, or later.
class ReviewPopup : public platform::Cloneable<ReviewPopup, VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "ReviewPopup";
    // Set on the scene object.
    platform::Ref<core::ui::ButtonBase> rateButton;
    platform::Ref<core::ui::ButtonBase> laterButton;
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_rateButton", rateButton);
        v("_laterButton", laterButton);
    }

    ReviewPopup() = default;
    // Copies the menu part and the two button references only. The listener stays null in the
    // copy, which answers nobody until it receives one through Inject or InjectListener.
    ReviewPopup(const ReviewPopup& other)
        : Cloneable(other), rateButton(other.rateButton), laterButton(other.laterButton) {}

    void Inject(platform::DiContainer& container) override;
    void InjectListener(std::shared_ptr<IReviewPopupEventsListener> listener) {
        listener_ = std::move(listener);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    // May be null; the click handlers test it and then drop the click.
    std::shared_ptr<IReviewPopupEventsListener> listener_;
    // One slot for each button, both released in UnSubscribeToEventsInternal.
    platform::SubscriptionSlot rateClick_;
    platform::SubscriptionSlot laterClick_;
};

}  // namespace salon::ui::framework
