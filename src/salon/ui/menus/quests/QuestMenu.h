#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/InternalPool.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/quests/QuestWidget.h"

namespace platform {
class Localization;
}

namespace salon::ui::menus::quests {

// The quests menu: one widget per active quest, in the quest system's order, or a line saying that the
// stories must advance first or that no quest is left. Widgets live only while the menu is open: closing
// it removes them.
class QuestMenu : public platform::Cloneable<QuestMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "QuestMenu";
    static constexpr const char* UNLOCK_QUESTS = "UI_UNLOCK_QUESTS";
    static constexpr const char* NO_MORE_QUESTS = "UI_NO_MORE_QUESTS";
    static constexpr int kInitialPoolSize = 3;

    // What the menu reads of the salon's quests; the container fills it from the quest system and the
    // static game data.
    struct Quests {
        std::function<bool()> needUnlockStories;
        std::function<game::VeskoQuestSystem::ActiveMap()> activeQuests;
        std::function<std::shared_ptr<const game::VeskoQuestStaticModel>(const std::string& templateId)>
            definition;
    };

    // The menu's close button; the menu takes it as its close button when initialised.
    platform::Ref<platform::ui::Button> authoredCloseButton;
    platform::Ref<platform::GameObject> container;
    platform::Ref<QuestWidget> questWidget;
    platform::Ref<platform::GameObject> noQuestWidget;
    platform::Ref<platform::ui::Text> noQuestLabel;

    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_closeButton", authoredCloseButton);
        v("_container", container);
        v("_questWidget", questWidget);
        v("_noQuestWidget", noQuestWidget);
        v("_noQuestLabel", noQuestLabel);
    }

    QuestMenu() = default;
    // A copy keeps the authored parts; the pool, the widgets and the services come with its own injection.
    QuestMenu(const QuestMenu& other);

    void Inject(platform::DiContainer& container) override;
    void InjectQuests(Quests quests, std::shared_ptr<const platform::Localization> localization,
                      platform::ContainerHandle injector = {});

    // Rebuilds the widgets from the quests as they stand.
    void Refresh();
    // Removes every widget.
    void Despawn();
    [[nodiscard]] const std::vector<platform::Ref<QuestWidget>>& Widgets() const { return widgets_; }

  protected:
    void InitializeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

  private:
    void ShowNoQuest(const char* key);

    Quests quests_;
    std::shared_ptr<const platform::Localization> localization_;
    platform::ContainerHandle injector_;
    std::unique_ptr<core::pools::InternalPool<QuestWidget>> pool_;
    std::vector<platform::Ref<QuestWidget>> widgets_;
    platform::SubscriptionSlot closeClick_;
};

}  // namespace salon::ui::menus::quests
