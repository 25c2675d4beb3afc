#pragma once

#include <memory>

#include "salon/rules/styles/StyleColor.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::rules {

// One style a client asks for, in its colour. The game's client actions mark it attended and fulfilled.
class ClientRequestModel {
  public:
    ClientRequestModel(std::shared_ptr<StyleController> requestedStyle, eStyleColorType styleColor)
        : requestedStyle_(std::move(requestedStyle)), styleColor_(styleColor) {}

    [[nodiscard]] const std::shared_ptr<StyleController>& Style() const { return requestedStyle_; }
    [[nodiscard]] eStyleColorType StyleColor() const { return styleColor_; }
    // The style can be served only while it is unlocked.
    [[nodiscard]] bool CanBeFulfilled() const { return requestedStyle_ && requestedStyle_->IsUnlocked(); }

    bool IsRequestFulfilled = false;
    bool IsRequestAttended = false;

  private:
    std::shared_ptr<StyleController> requestedStyle_;
    eStyleColorType styleColor_;
};

}  // namespace salon::rules
