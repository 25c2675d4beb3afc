#pragma once

#include <optional>
#include <vector>

#include "platform/outside/IConsentSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the consent service: answers the status it is given and records every request. An info
// update waits until AnswerInfoUpdate (or answers at once when `updateAnswersAtOnce`); the form answers at
// once when it is not required, else it stays shown until DismissForm.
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
    bool updateAnswersAtOnce = false;
    std::optional<ConsentError> updateError;
    bool formRequired = false;
    std::optional<ConsentError> formError;
    // Status reads are recorded too, so it is mutable.
    mutable SdkCallLog log;

  private:
    std::vector<Answer> waitingUpdates_;
    std::vector<Answer> waitingForms_;
};

}  // namespace platform::outside
