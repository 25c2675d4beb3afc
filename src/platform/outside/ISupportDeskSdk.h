#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/outside/SupportDeskUser.h"

namespace platform::outside {

// The customer-support desk SDK: one shared instance, installed with its keys, that shows the support
// conversation and the FAQ pages for the logged-in user.
class ISupportDeskSdk {
  public:
    // Option maps: JSON objects whose member order is kept.
    using Options = nlohmann::ordered_json;
    // Its callbacks: "SessionBegan", "SessionEnded", "ConversationEnded", "UnreadMessageCount" (detail: the
    // count), "ConversationActive" (detail: "true" or "false").
    using EventHandler = std::function<void(const std::string& event, const std::string& detail)>;

    virtual ~ISupportDeskSdk() = default;

    virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                         const Options& installOptions) = 0;
    [[nodiscard]] virtual SupportDeskUser BuildUser(const std::string& identifier,
                                                    const std::optional<std::string>& email,
                                                    const std::string& name) = 0;
    virtual void Login(const SupportDeskUser& user) = 0;
    virtual void RegisterDeviceToken(const std::string& token) = 0;

    virtual void ShowConversation(const Options& options) = 0;
    virtual void ShowAllFaqs(const Options& options) = 0;
    virtual void ShowFaqSection(const std::string& sectionId, const Options& options) = 0;
    // Hands over a push notification meant for the support desk.
    virtual void HandlePushNotification(const std::map<std::string, std::string>& data) = 0;

    virtual void SetEventHandler(EventHandler handler) = 0;
};

}  // namespace platform::outside
