#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/outside/ISupportDeskSdk.h"
#include "platform/outside/RecordedSdkCall.h"

namespace platform::outside {

// A stand-in support-desk SDK that records every call in order (option maps kept whole) and raises its
// callbacks when the test asks.
class RecordingSupportDeskSdk : public ISupportDeskSdk {
  public:
    void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                 const Options& installOptions) override;
    [[nodiscard]] SupportDeskUser BuildUser(const std::string& identifier,
                                            const std::optional<std::string>& email,
                                            const std::string& name) override;
    void Login(const SupportDeskUser& user) override;
    void RegisterDeviceToken(const std::string& token) override;

    void ShowConversation(const Options& options) override;
    void ShowAllFaqs(const Options& options) override;
    void ShowFaqSection(const std::string& sectionId, const Options& options) override;
    void HandlePushNotification(const std::map<std::string, std::string>& data) override;

    void SetEventHandler(EventHandler handler) override { eventHandler_ = std::move(handler); }
    // Raises one of the SDK's callbacks; nothing when no handler is set.
    void RaiseEvent(const std::string& event, const std::string& detail = {});

    std::vector<RecordedSdkCall> calls;
    std::vector<SupportDeskUser> loggedIn;
    std::vector<std::map<std::string, std::string>> pushNotifications;

  private:
    EventHandler eventHandler_;
};

}  // namespace platform::outside
