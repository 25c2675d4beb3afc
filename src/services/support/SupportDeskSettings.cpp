/*
 * Reads the support-desk settings from their asset and turns them into the two option objects
 * handed to the SDK. Load starts from the defaults in the struct and overwrites them with what the
 * asset holds. The option builders then write the enum values as names, except the screen
 * orientation, which goes out as a number.
 */
#include "services/support/SupportDeskSettings.h"

#include "core/json/IJsonSystem.h"
#include "core/json/IJsonSystemJson.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"

namespace services::support {
namespace {

// The option's name; a number the table does not know (from a hand-edited asset) is written as its number.
template <class E>
nlohmann::ordered_json NameOf(E value) {
    // JsonEnumNames uses its argument only to pick the overload for the enum type, so an
    // out-of-table value is fine here. SupportDeskYesNo::no gives "no", while a value of 7 matches
    // no entry and gives "7".
    for (const auto& [member, name] : JsonEnumNames(value)) {
        if (member == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace

nlohmann::ordered_json SupportDeskSettings::InstallOptions() const {
    // An ordered_json keeps insertion order, so the order of these assignments is the order of the
    // output.
    nlohmann::ordered_json options = nlohmann::ordered_json::object();
    options["enableInAppNotification"] = NameOf(enableInAppNotification);
    options["enableDefaultFallbackLanguage"] = NameOf(enableDefaultFallbackLanguage);
    options["disableEntryExitAnimations"] = NameOf(disableEntryExitAnimations);
    options["enableInboxPolling"] = NameOf(enableInboxPolling);
    options["enableLogging"] = NameOf(enableLogging);
    options["enableAutomaticThemeSwitching"] = NameOf(enableAutomaticThemeSwitching);
    options["disableErrorReporting"] = NameOf(disableErrorReporting);
    // Written as the enum's number, not its name: portrait gives 1 and unspecified gives -1.
    options["screenOrientation"] = static_cast<int>(screenOrientation);
    options["supportedFileFormats"] = supportedFileFormats;
    return options;
}

nlohmann::ordered_json SupportDeskSettings::DisplayOptions() const {
    nlohmann::ordered_json options = nlohmann::ordered_json::object();
    // This one has four choices instead of yes or no; the default gives "after_viewing_faqs".
    options["enableContactUs"] = NameOf(enableContactUs);
    options["gotoConversationAfterContactUs"] = NameOf(gotoConversationAfterContactUs);
    options["requireEmail"] = NameOf(requireEmail);
    options["hideNameAndEmail"] = NameOf(hideNameAndEmail);
    options["enableFullPrivacy"] = NameOf(enableFullPrivacy);
    options["showSearchOnNewConversation"] = NameOf(showSearchOnNewConversation);
    options["showConversationResolutionQuestion"] = NameOf(showConversationResolutionQuestion);
    options["enableTypingIndicator"] = NameOf(enableTypingIndicator);
    options["showConversationInfoScreen"] = NameOf(showConversationInfoScreen);
    return options;
}

SupportDeskSettings SupportDeskSettings::Load(const core::json::IJsonSystem& json) {
    SupportDeskSettings settings;
    const auto text = platform::Resources::LoadText(kAssetPath);
    if (!text) {
        platform::Log::Error(std::string("#SupportDesk# No settings asset at ") + kAssetPath +
                             "; using the defaults");
        return settings;
    }
    // Fills the existing object in place, so a failure part way leaves a mix of asset values and
    // defaults. That mix is still returned, and the caller learns of the failure only from the
    // log.
    if (!json.PopulateObject(*text, settings)) {
        platform::Log::Error(std::string("#SupportDesk# The settings asset at ") + kAssetPath +
                             " does not read whole; the members after the error keep their defaults");
    }
    return settings;
}

}  // namespace services::support
