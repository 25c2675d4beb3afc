/*
 * Queues the callbacks of consent requests and answers them in batches. Info updates and forms
 * wait in separate lists, and AnswerAll drains either one with the scripted error, or none for
 * success.
 */
#include "platform/outside/ScriptedConsentSdk.h"

#include <utility>

namespace platform::outside {
namespace {

void AnswerAll(std::vector<IConsentSdk::Answer>& waiting, const std::optional<ConsentError>& error) {
    // The list is emptied before the first callback runs, so a callback that asks again joins a
    // fresh list instead of growing the one being walked.
    auto answers = std::exchange(waiting, {});
    for (auto& answer : answers) {
        if (answer) answer(error);
    }
}

}  // namespace

ConsentStatus ScriptedConsentSdk::GetConsentStatus() const {
    ++statusReads;
    return status;
}

void ScriptedConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                  Answer onUpdated) {
    log.Add("requestConsentInfoUpdate",
            {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent ? "true" : "false"}});
    waitingUpdates_.push_back(std::move(onUpdated));
    // This drains the whole list, so updates left waiting from before the switch was turned on are
    // answered too.
    if (updateAnswersAtOnce) AnswerInfoUpdate();
}

void ScriptedConsentSdk::AnswerInfoUpdate() { AnswerAll(waitingUpdates_, updateError); }

void ScriptedConsentSdk::LoadAndShowConsentFormIfRequired(Answer onDismissed) {
    log.Add("loadAndShowConsentFormIfRequired", {{"required", formRequired ? "true" : "false"}});
    // With no form to show, formError is not consulted and nothing is queued.
    if (!formRequired) {
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    waitingForms_.push_back(std::move(onDismissed));
}

void ScriptedConsentSdk::DismissForm() { AnswerAll(waitingForms_, formError); }

}  // namespace platform::outside
