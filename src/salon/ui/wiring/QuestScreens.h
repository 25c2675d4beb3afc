/*
 * Adapts the UI system to the quest interface of the game code, so that quests can drive the HUD
 * without knowing its types. Both members are handed in once at construction, and each call
 * reaches the screens through them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/game/quests/IQuestScreens.h"

namespace platform {
class Localization;
}

namespace salon::ui {

namespace framework {
class VeskoUISystem;
}

// The HUD's quest badge and notices and the quests menu, as the UI system holds them.
class QuestScreens final : public game::IQuestScreens {
  public:
    // Either argument may be null: without a UI system the calls have no effect, and without
    // localization notices carry their raw keys.
    QuestScreens(platform::Ref<framework::VeskoUISystem> uiSystem,
                 std::shared_ptr<platform::Localization> localization)
        : uiSystem_(std::move(uiSystem)), localization_(std::move(localization)) {}

    void SetQuestAlertActive(bool isActive) override;
    [[nodiscard]] bool IsNewEventWidgetInitialized() const override;
    void QueueNotice(const std::string& icon, const std::string& textKey, bool showAlert) override;
    void RefreshQuestMenuIfVisible() override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
    std::shared_ptr<platform::Localization> localization_;
};

}  // namespace salon::ui
