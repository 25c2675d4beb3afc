/*
 * Fetches the localised texts of the disconnection and quit alerts and hands them to the ShowAlert
 * overload that fits their number of buttons; both overloads ignore their arguments and only write
 * to the engine log.
 */
#include "core/device/AlertUtils.h"

#include "platform/log/Log.h"

namespace core {

namespace {
// The localisation sheet that holds the keys of both alerts.
constexpr const char* Sheet = "UI";
}

void NativeAlert::ShowDisconnectionAlert(const platform::Localization& localization,
                                         const ButtonCallback& buttonCallback) {
    ShowAlert(localization.Get("UI_DISCONNECTION_ALERT_TITLE", Sheet),
              localization.Get("UI_DISCONNECTION_ALERT_MESSAGE", Sheet),
              localization.Get("UI_DISCONNECTION_ALERT_RETRY_BUTTON", Sheet), buttonCallback);
}

// Passing four texts selects the two-button overload, with the positive text as accept button and
// the negative text as cancel button.
void NativeAlert::ShowQuitAlert(const platform::Localization& localization,
                                const ButtonCallback& buttonCallback) {
    ShowAlert(localization.Get("UI_QUIT_ALERT_TITLE", Sheet),
              localization.Get("UI_QUIT_ALERT_MESSAGE", Sheet),
              localization.Get("UI_QUIT_ALERT_POSITIVE_BUTTON", Sheet),
              localization.Get("UI_QUIT_ALERT_NEGATIVE_BUTTON", Sheet), buttonCallback);
}

void NativeAlert::ShowAlert(const std::string&, const std::string&, const std::string&,
                            const ButtonCallback&) {
    platform::Log::Warning("ShowAlert");
}

void NativeAlert::ShowAlert(const std::string&, const std::string&, const std::string&, const std::string&,
                            const ButtonCallback&) {
    platform::Log::Warning("ShowAlert");
}

// Empty because ShowAlert stores no callback that could be cleared.
void NativeAlert::ClearAlertCallback(const ButtonCallback&) {}

}  // namespace core
