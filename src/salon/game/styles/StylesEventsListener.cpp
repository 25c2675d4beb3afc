/*
 * Announces a new style in a fixed order: banner, badges, then tutorial.
 */
#include "salon/game/styles/StylesEventsListener.h"

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

namespace salon::game::styles {

void StylesEventsListener::OnNewStyleAvailable() {
    if (ports_.notifyNewEvent) {
        // Without localization the banner shows the key "UI_NEW_STYLE" itself.
        const std::string text =
            ports_.localization ? ports_.localization->Get(kTextKey, kTextSheet) : kTextKey;
        ports_.notifyNewEvent(kIconName, text, true);
    }
    if (ports_.refreshAlertIcons) ports_.refreshAlertIcons();
    if (ports_.tryStartTutorial) {
        ports_.tryStartTutorial(kTutorial);
        // Leaves the log line below for the case where no tutorial gate is bound.
        return;
    }
    platform::Log::Info(std::string("#Styles# A new style is available; the ") + kTutorial +
                        " tutorial is not in this build");
}

}  // namespace salon::game::styles
