#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/outside/IConsentSdk.h"

namespace platform::outside {
class IAdsIntegrationSdk;
}

namespace services::consent {

// Start-up task, once per application run, before any ad is requested: has the ads SDK raise its events
// on the main thread, then, at the next frame, refreshes the consent information and shows the consent
// form when the player's region needs one. It completes when the update fails, when no form is needed, or
// when the form is dismissed, whatever the form reports. It never fails.
class TaskConsentForm : public platform::Cloneable<TaskConsentForm, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    void DoStop() override;

    static constexpr std::string_view kTypeName = "TaskConsentForm";

  private:
    platform::Routine RequestAtNextFrame();
    void RequestConsentInfoUpdate();
    void OnConsentInfoUpdated(const std::optional<platform::outside::ConsentError>& error);
    // Answers from an earlier run (the task was reset since) change nothing.
    [[nodiscard]] auto AnswerFor(int run);

    std::shared_ptr<platform::outside::IConsentSdk> consent_;
    std::shared_ptr<platform::outside::IAdsIntegrationSdk> adsSdk_;
    int run_ = 0;
};

}  // namespace services::consent
