/*
 * Runs the consent flow as a chain of callbacks: ads SDK set-up, one frame's wait, information
 * update, then the form. Each SDK answer passes through AnswerFor, which checks it against the run
 * counter before it may move the task on.
 */
#include "services/consent/TaskConsentForm.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/outside/IAdsIntegrationSdk.h"

namespace services::consent {

namespace outside = platform::outside;

namespace {

std::string Describe(const outside::ConsentError& error) {
    return std::to_string(error.errorCode) + " " + error.message;
}

}  // namespace

void TaskConsentForm::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    consent_ = container.TryResolve<outside::IConsentSdk>();
    adsSdk_ = container.TryResolve<outside::IAdsIntegrationSdk>();
}

void TaskConsentForm::DoStart() {
    dontRunAgain = true;
    // A new number for each start makes answers to earlier requests out of date.
    ++run_;
    if (adsSdk_) {
        adsSdk_->SetRaiseAdEventsOnMainThread(true);
        adsSdk_->InitializeMainThreadExecutor();
    }
    (void)StartRoutine(RequestAtNextFrame());
}

// Also outdates pending answers: a request made in run 1 finds run_ at 2 after the stop and is
// ignored.
void TaskConsentForm::DoStop() { ++run_; }

platform::Routine TaskConsentForm::RequestAtNextFrame() {
    co_await platform::NextFrame{};
    RequestConsentInfoUpdate();
}

// Wraps a handler so that it runs only while the task exists, is in the same run and is not
// completed. The return type is deduced, so this definition must stay above its callers.
auto TaskConsentForm::AnswerFor(int run) {
    const auto self = platform::RefTo<TaskConsentForm>(*this);
    return [self, run](auto&& handle) {
        const auto task = self.Get();
        if (!task || task->run_ != run || task->IsCompleted()) return;
        (void)platform::Guarded("TaskConsentForm consent answer", [&] { handle(*task); });
    };
}

void TaskConsentForm::RequestConsentInfoUpdate() {
    if (!consent_) {
        platform::Log::Warning("#Consent# No consent service is bound; going on without the consent form");
        Complete();
        return;
    }
    // Takes the run number now, at the request, not when the answer arrives.
    const auto answer = AnswerFor(run_);
    consent_->RequestConsentInfoUpdate(
        outside::ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
        [answer](const std::optional<outside::ConsentError>& error) {
            answer([&](TaskConsentForm& task) { task.OnConsentInfoUpdated(error); });
        });
}

void TaskConsentForm::OnConsentInfoUpdated(const std::optional<outside::ConsentError>& error) {
    if (error) {
        platform::Log::Warning("#Consent# Consent information update failed: " + consent::Describe(*error));
        Complete();
        return;
    }
    const auto answer = AnswerFor(run_);
    // The form's error is left unnamed because each outcome completes the task.
    consent_->LoadAndShowConsentFormIfRequired([answer](const std::optional<outside::ConsentError>&) {
        answer([](TaskConsentForm& task) { task.Complete(); });
    });
}

}  // namespace services::consent
