#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::json {
class IJsonSystem;
}

namespace services::support {

// A yes/no option of the support-desk SDK.
enum class SupportDeskYesNo { yes = 0, no = 1 };
constexpr auto JsonEnumNames(SupportDeskYesNo) {
    return std::to_array<std::pair<SupportDeskYesNo, std::string_view>>(
        {{SupportDeskYesNo::yes, "yes"}, {SupportDeskYesNo::no, "no"}});
}

enum class SupportDeskScreenOrientation { unspecified = -1, landscape = 0, portrait = 1 };
constexpr auto JsonEnumNames(SupportDeskScreenOrientation) {
    return std::to_array<std::pair<SupportDeskScreenOrientation, std::string_view>>(
        {{SupportDeskScreenOrientation::unspecified, "unspecified"},
         {SupportDeskScreenOrientation::landscape, "landscape"},
         {SupportDeskScreenOrientation::portrait, "portrait"}});
}

// When the FAQ pages offer to contact support.
enum class SupportDeskContactUs {
    always = 0,
    never = 1,
    after_viewing_faqs = 2,
    after_marking_answer_unhelpful = 3
};
constexpr auto JsonEnumNames(SupportDeskContactUs) {
    return std::to_array<std::pair<SupportDeskContactUs, std::string_view>>(
        {{SupportDeskContactUs::always, "always"},
         {SupportDeskContactUs::never, "never"},
         {SupportDeskContactUs::after_viewing_faqs, "after_viewing_faqs"},
         {SupportDeskContactUs::after_marking_answer_unhelpful, "after_marking_answer_unhelpful"}});
}

// The support desk's settings asset: the SDK's keys (deployment values kept in the asset) and its install
// and display options. Options are read by name ("yes", "portrait") or by number.
struct SupportDeskSettings {
    static constexpr const char* kAssetPath = "settings/support/SupportDeskSettings";

    std::string ApiKey;
    std::string DomainName;
    std::string AppIdAndroid;
    std::string AppIdIos;

    // --- install options ---
    SupportDeskYesNo enableInAppNotification = SupportDeskYesNo::yes;
    SupportDeskYesNo enableDefaultFallbackLanguage = SupportDeskYesNo::yes;
    SupportDeskYesNo disableEntryExitAnimations = SupportDeskYesNo::no;
    SupportDeskYesNo enableInboxPolling = SupportDeskYesNo::no;
    SupportDeskYesNo enableLogging = SupportDeskYesNo::yes;
    SupportDeskYesNo enableAutomaticThemeSwitching = SupportDeskYesNo::yes;
    SupportDeskYesNo disableErrorReporting = SupportDeskYesNo::no;
    SupportDeskScreenOrientation screenOrientation = SupportDeskScreenOrientation::portrait;
    std::vector<std::string> supportedFileFormats{"token"};

    // --- display options ---
    SupportDeskContactUs enableContactUs = SupportDeskContactUs::after_viewing_faqs;
    SupportDeskYesNo gotoConversationAfterContactUs = SupportDeskYesNo::no;
    SupportDeskYesNo requireEmail = SupportDeskYesNo::no;
    SupportDeskYesNo hideNameAndEmail = SupportDeskYesNo::no;
    SupportDeskYesNo enableFullPrivacy = SupportDeskYesNo::no;
    SupportDeskYesNo showSearchOnNewConversation = SupportDeskYesNo::no;
    SupportDeskYesNo showConversationResolutionQuestion = SupportDeskYesNo::yes;
    SupportDeskYesNo enableTypingIndicator = SupportDeskYesNo::yes;
    SupportDeskYesNo showConversationInfoScreen = SupportDeskYesNo::yes;

    template <class V>
    void Describe(V& v) {
        v("ApiKey", ApiKey);
        v("DomainName", DomainName);
        v("AppIdAndroid", AppIdAndroid);
        v("AppIdIos", AppIdIos);
        v("enableInAppNotification", enableInAppNotification);
        v("enableDefaultFallbackLanguage", enableDefaultFallbackLanguage);
        v("disableEntryExitAnimations", disableEntryExitAnimations);
        v("enableInboxPolling", enableInboxPolling);
        v("enableLogging", enableLogging);
        v("enableAutomaticThemeSwitching", enableAutomaticThemeSwitching);
        v("disableErrorReporting", disableErrorReporting);
        v("screenOrientation", screenOrientation);
        v("supportedFileFormats", supportedFileFormats);
        v("enableContactUs", enableContactUs);
        v("gotoConversationAfterContactUs", gotoConversationAfterContactUs);
        v("requireEmail", requireEmail);
        v("hideNameAndEmail", hideNameAndEmail);
        v("enableFullPrivacy", enableFullPrivacy);
        v("showSearchOnNewConversation", showSearchOnNewConversation);
        v("showConversationResolutionQuestion", showConversationResolutionQuestion);
        v("enableTypingIndicator", enableTypingIndicator);
        v("showConversationInfoScreen", showConversationInfoScreen);
    }

    // The install options as the SDK takes them, in its order; yes/no options by name.
    [[nodiscard]] nlohmann::ordered_json InstallOptions() const;
    // The display options as the SDK takes them, in its order, every option by name.
    [[nodiscard]] nlohmann::ordered_json DisplayOptions() const;

    // The asset at kAssetPath; a missing asset is logged and gives the defaults, an unreadable member
    // keeps what was read before it.
    [[nodiscard]] static SupportDeskSettings Load(const core::json::IJsonSystem& json);
};

}  // namespace services::support
