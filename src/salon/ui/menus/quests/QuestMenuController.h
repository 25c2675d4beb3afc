#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/ui/framework/IQuestMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/quests/IQuestMenuEventsListener.h"
#include "salon/ui/menus/quests/QuestMenu.h"

namespace platform {
class Localization;
}
namespace salon::game::root {
class IResourcesEffectsService;
}
namespace salon::rules {
class ICurrencyService;
}
namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui::menus::quests {

// The quests menu's controller: a claim runs behind the loading popup; a money reward flies to the header
// and is credited on arrival, a gems reward (credited by the claim) refreshes the header's gems with its
// effect, and a failed claim shows the connection error once the loading popup has gone. Either way the
// list is rebuilt.
class QuestMenuController : public framework::MenuController<QuestMenu>,
                            public framework::IQuestMenuController,
                            public IQuestMenuEventsListener {
  public:
    // The game data's id of a money reward (a gems reward's is the widget's).
    static constexpr const char* MONEY_RESOURCE_ID = "money";

    using ClaimQuest = std::function<void(const std::string& questId, std::function<void(bool)> onCompleted)>;

    struct Services {
        ClaimQuest claimQuest;
        platform::Ref<framework::VeskoUISystem> uiSystem;
        platform::Ref<game::root::IResourcesEffectsService> effects;
        // Credits a money reward at once when there are no effects to fly it.
        std::shared_ptr<rules::ICurrencyService> currency;
        std::shared_ptr<const platform::Localization> localization;
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    void Show() override { ShowMenu(); }
    void RefreshIfVisible() override;

    void OnClaimQuestButtonClicked(std::shared_ptr<modules::quests::QuestController> controller) override;
    // The server's answer to the claim of the current quest.
    void OnQuestClaimed(bool success);

    [[nodiscard]] const std::shared_ptr<modules::quests::QuestController>& CurrentController() const {
        return currentController_;
    }

  private:
    void Claim();
    void ShowReward();
    void ShowClaimError();
    void RefreshMenu();
    [[nodiscard]] std::string Text(const char* key) const;

    Services services_;
    std::shared_ptr<modules::quests::QuestController> currentController_;
};

}  // namespace salon::ui::menus::quests
