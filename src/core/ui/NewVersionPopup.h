/*
 * Declares a menu that adds a content area, a download button and two injected dependencies to the
 * base class. The protected overrides are the popup's own part of each menu step: setup, event
 * subscription and the animations.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/Menu.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"

namespace core::kernel {
struct GameSettings;
}

namespace core::ui {

class ButtonBase;

// The popup that asks the player to update: its one button opens the store page and leaves the popup
// open. It fades and bounces in and out.
class NewVersionPopup : public platform::Cloneable<NewVersionPopup, Menu> {
  public:
    // Overshoot handed to the back ease of the content area, both on the way in and on the way
    // out.
    static constexpr float kBounciness = 1.7f;
    static constexpr float kDuration = 0.2f;

    // Filled by Inject and null until then; the click handler treats null like an empty address.
    std::shared_ptr<kernel::GameSettings> gameSettings_;
    // Only this part scales; the fade works on a separate canvas group.
    platform::Ref<platform::ui::CanvasGroup> contentArea_;
    platform::Ref<ButtonBase> downloadButton_;

    void OnDownloadButtonClicked();

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "NewVersionPopup";
    template <class V>
    void Describe(V& v) {
        // The base fields are described first, then the two references; the injected members are
        // left out because Inject supplies them.
        Menu::Describe(v);
        v("_contentArea", contentArea_);
        v("_downloadButton", downloadButton_);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

  private:
    // Keeps the click listener so that UnSubscribeToEventsInternal can remove it again.
    platform::SubscriptionSlot downloadClick_;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace core::ui
