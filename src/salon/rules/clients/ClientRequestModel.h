#pragma once

#include <memory>

#include "salon/rules/styles/StyleColor.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::rules {

// One style a client asks for, in its colour. The game's client actions mark it attended and fulfilled.
class ClientRequestModel {
  public:
    ClientRequestModel(std::shared_ptr<StyleController> requestedStyle, eStyleColorType styleColor)
        : _requestedStyle(std::move(requestedStyle)), _styleColor(styleColor) {}

    [[nodiscard]] const std::shared_ptr<StyleController>& Style() const { return _requestedStyle; }
    [[nodiscard]] eStyleColorType StyleColor() const { return _styleColor; }
    // The style can be served only while it is unlocked.
    [[nodiscard]] bool CanBeFulfilled() const { return _requestedStyle && _requestedStyle->IsUnlocked(); }

    bool IsRequestFulfilled = false;
    bool IsRequestAttended = false;

  private:
    std::shared_ptr<StyleController> _requestedStyle;
    eStyleColorType _styleColor;
};

}  // namespace salon::rules
