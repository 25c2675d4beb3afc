/*
 * Adds a listener to the message popup, whose labels, button and click subscription it reuses
 * unchanged.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "salon/ui/framework/popups/MessagePopup.h"

namespace salon::ui::framework {

class IErrorPopupEventsListener;

// A message about something that went wrong; its button closes it.
class ErrorPopup : public platform::Cloneable<ErrorPopup, MessagePopup> {
  public:
    static constexpr std::string_view kTypeName = "ErrorPopup";
    template <class V>
    void Describe(V& v) {
        MessagePopup::Describe(v);
    }

    ErrorPopup() = default;
    // The defaulted copy takes `listener_` along, so a clone answers the same listener until
    // another is injected. The click subscription stays behind, because the MessagePopup copy
    // constructor leaves it out.
    ErrorPopup(const ErrorPopup& other) = default;

    void Inject(platform::DiContainer& container) override;
    void InjectListener(std::shared_ptr<IErrorPopupEventsListener> listener) {
        listener_ = std::move(listener);
    }

  protected:
    void OnContinueClicked() override;

  private:
    std::shared_ptr<IErrorPopupEventsListener> listener_;
};

}  // namespace salon::ui::framework
