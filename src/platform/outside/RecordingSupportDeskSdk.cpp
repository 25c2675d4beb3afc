/*
 * Appends each support-desk request to one ordered list of calls, with plain arguments as texts
 * and option maps copied whole. Logins and push notifications also go to lists of their own,
 * because their entry in calls holds only part of what was passed. Events travel the other way,
 * from RaiseEvent to the stored handler, and are not recorded.
 */
#include "platform/outside/RecordingSupportDeskSdk.h"

#include <utility>

namespace platform::outside {

void RecordingSupportDeskSdk::Install(const std::string& apiKey, const std::string& domainName,
                                      const std::string& appId, const Options& installOptions) {
    // The vector type is spelled out because emplace_back cannot deduce a type from a bare braced
    // list.
    calls.emplace_back("Install", std::vector<std::string>{apiKey, domainName, appId}, installOptions);
}

SupportDeskUser RecordingSupportDeskSdk::BuildUser(const std::string& identifier,
                                                   const std::optional<std::string>& email,
                                                   const std::string& name) {
    calls.emplace_back("BuildUser", std::vector<std::string>{identifier, email.value_or("<none>"), name});
    return SupportDeskUser{identifier, email, name};
}

void RecordingSupportDeskSdk::Login(const SupportDeskUser& user) {
    // Only the identifier goes into calls; name and email are found in loggedIn, where the nth
    // user belongs to the nth "Login" call.
    calls.emplace_back("Login", std::vector<std::string>{user.identifier});
    loggedIn.push_back(user);
}

void RecordingSupportDeskSdk::RegisterDeviceToken(const std::string& token) {
    calls.emplace_back("RegisterDeviceToken", std::vector<std::string>{token});
}

void RecordingSupportDeskSdk::ShowConversation(const Options& options) {
    calls.emplace_back("ShowConversation", std::vector<std::string>{}, options);
}

void RecordingSupportDeskSdk::ShowAllFaqs(const Options& options) {
    calls.emplace_back("ShowAllFaqs", std::vector<std::string>{}, options);
}

void RecordingSupportDeskSdk::ShowFaqSection(const std::string& sectionId, const Options& options) {
    calls.emplace_back("ShowFaqSection", std::vector<std::string>{sectionId}, options);
}

void RecordingSupportDeskSdk::HandlePushNotification(const std::map<std::string, std::string>& data) {
    // Recorded without arguments; the data map at the same position among the push calls is in
    // pushNotifications.
    calls.emplace_back("HandlePushNotification");
    pushNotifications.push_back(data);
}

void RecordingSupportDeskSdk::RaiseEvent(const std::string& event, const std::string& detail) {
    // Runs the handler synchronously, before RaiseEvent returns. With no handler set, the event is
    // dropped and not kept for a later one.
    if (eventHandler_) eventHandler_(event, detail);
}

}  // namespace platform::outside
