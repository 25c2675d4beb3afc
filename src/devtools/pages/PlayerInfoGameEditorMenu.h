#pragma once

#include <memory>
#include <string>

#include "devtools/pages/GameEditorPage.h"
#include "platform/objects/Ref.h"

namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::account {
class UserController;
class UserModel;
}  // namespace data::account
namespace data::gamedata {
class IGameStaticModel;
}

namespace devtools::pages {

// "Player": the account's id and resources, and two buttons that restart the game as a new player
// ("Register") or as the player whose id is typed in ("Relogin").
class PlayerInfoGameEditorMenu final : public GameEditorPage {
  public:
    static std::shared_ptr<PlayerInfoGameEditorMenu> instance();
    PlayerInfoGameEditorMenu() : GameEditorPage("Player", true) {}

    void Enable() override;
    void Disable() override;
    void DrawEditor() override;
    // What the buttons do: store the id the next login sends (empty: register), then ask for a restart.
    void Register();
    void Relogin();

    std::string newLocalUserId_;

  private:
    void RestartAs(const std::string& userId);

    std::shared_ptr<platform::DiContainer> container_;
    std::shared_ptr<data::gamedata::IGameStaticModel> gameStaticModel_;
    platform::Ref<data::account::UserController> userController_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<data::account::UserModel> player_;
    bool collapsibleOpen_ = false;
};

}  // namespace devtools::pages
