#pragma once

#include <optional>
#include <vector>

#include "platform/outside/IConsentSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the consent service: answers the status it is given and records every request. An info
// update answers at once, or, with `updateAnswersAtOnce` off, waits until AnswerInfoUpdate; the form
// answers at once when it is not required, else it stays shown until DismissForm.
class ScriptedConsentSdk final : public IConsentSdk {
  public:
    [[nodiscard]] ConsentStatus GetConsentStatus() const override;
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Answer onDismissed) override;

    // --- script ---
    // Answers every waiting update with `updateError` (none: success), in the order they were asked.
    void AnswerInfoUpdate();
    // Closes the shown form; the waiting callers hear `formError` (none: dismissed without error).
    void DismissForm();
    [[nodiscard]] bool IsFormShown() const { return !waitingForms_.empty(); }
    [[nodiscard]] int WaitingUpdates() const { return static_cast<int>(waitingUpdates_.size()); }

    ConsentStatus status = ConsentStatus::Unknown;
    bool updateAnswersAtOnce = true;
    std::optional<ConsentError> updateError;
    bool formRequired = false;
    std::optional<ConsentError> formError;
    SdkCallLog log;
    // Status reads are counted, not logged: the analytics read it for every event.
    mutable int statusReads = 0;

  private:
    std::vector<Answer> waitingUpdates_;
    std::vector<Answer> waitingForms_;
};

}  // namespace platform::outside
