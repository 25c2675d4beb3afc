/*
 * Carries the review popup's answer, later or rate, to the object that acts on it.
 */
#pragma once

namespace salon::ui::framework {

class IReviewPopupEventsListener {
  public:
    virtual ~IReviewPopupEventsListener() = default;
    virtual void OnLaterButtonClicked() = 0;
    virtual void OnRateButtonClicked() = 0;
};

}  // namespace salon::ui::framework
