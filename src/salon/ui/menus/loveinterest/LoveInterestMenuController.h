#pragma once

#include <functional>
#include <memory>

#include "salon/game/root/ILoveInterestMenuOpener.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/loveinterest/ILoveInterestMenuEventsListener.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenu.h"

namespace salon::rules {
class IStorySystem;
}
namespace salon::game::stories {
class ILoveInterestAnalytics;
}

namespace salon::ui::menus::loveinterest {

// Opens the love-interest menu for a cut-scene and stores the player's choice. The cut-scene's callback
// runs once, when the menu starts to close after the choice; until then the menu can only be closed by
// choosing, so the waiting cut-scene always goes on.
class LoveInterestMenuController : public framework::MenuController<LoveInterestMenu>,
                                   public ILoveInterestMenuEventsListener,
                                   public game::ILoveInterestMenuOpener {
  public:
    void Inject(platform::DiContainer& container) override;
    struct Services {
        std::shared_ptr<rules::IStorySystem> stories;
        std::shared_ptr<game::stories::ILoveInterestAnalytics> analytics;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    void ShowMenuWithHideCallback(std::function<void()> onHide) override;

    void OnCharacterButtonClicked(LoveInterestCharacterWidget& element) override;
    void OnSelectButtonClicked() override;

    [[nodiscard]] bool HasPendingHideCallback() const { return static_cast<bool>(onHide_); }

  protected:
    void PreHide() override;

  private:
    Services services_;
    std::function<void()> onHide_;
};

}  // namespace salon::ui::menus::loveinterest
