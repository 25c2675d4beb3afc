/*
 * Forwards quest alerts, notices and menu refreshes to the live HUD and quests menu. HUD calls go
 * through QuestHud, and the refresh goes through the UI system's controller lookup. A call whose
 * target is absent does nothing, or answers false where a result is due.
 */
#include "salon/ui/wiring/QuestScreens.h"

#include "platform/localization/Localization.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/IQuestMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"

namespace salon::ui {

namespace {
// Looks the HUD up on each call, so nothing here caches it. The result is null without a UI system
// or a main menu, and callers must test it.
hud::VeskoMainMenu* QuestHud(const platform::Ref<framework::VeskoUISystem>& uiSystem) {
    const auto system = uiSystem.Get();
    return system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr;
}
}  // namespace

void QuestScreens::SetQuestAlertActive(bool isActive) {
    if (auto* hud = QuestHud(uiSystem_)) hud->SetQuestAlertActive(isActive);
}

bool QuestScreens::IsNewEventWidgetInitialized() const {
    const auto* hud = QuestHud(uiSystem_);
    const auto* widget = hud ? hud->NewEventWidgetView() : nullptr;
    return widget && widget->IsInitialized();
}

void QuestScreens::QueueNotice(const std::string& icon, const std::string& textKey, bool showAlert) {
    // The text is looked up only once a HUD is found. With no localization the key itself is
    // passed on: "quest_new" stays "quest_new".
    if (auto* hud = QuestHud(uiSystem_))
        hud->NotifyNewEvent(icon, localization_ ? localization_->Get(textKey, "UI") : textKey, showAlert);
}

void QuestScreens::RefreshQuestMenuIfVisible() {
    const auto system = uiSystem_.Get();
    if (const auto menu = system ? system->Controller<framework::IQuestMenuController>() : nullptr)
        menu->RefreshIfVisible();
}

}  // namespace salon::ui
