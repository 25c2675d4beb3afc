/*
 * Shows the player's id and resource amounts and restarts the game under another local user id.
 * Enable resolves the services and loads the stored id into the text field; both buttons go
 * through RestartAs, which stores the chosen id and then announces it on the message bus.
 */
#include "devtools/pages/PlayerInfoGameEditorMenu.h"

#include <imgui.h>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/SyncErrorEvent.h"
#include "data/account/UserController.h"
#include "data/account/UserModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "devtools/overlay/GameEditorUI.h"

namespace devtools::pages {

using overlay::GameEditorUI;

std::shared_ptr<PlayerInfoGameEditorMenu> PlayerInfoGameEditorMenu::instance() {
    static const auto page = std::make_shared<PlayerInfoGameEditorMenu>();
    return page;
}

void PlayerInfoGameEditorMenu::Enable() {
    ResetScroll();
    if (!container_) {
        ClearMissing();
        container_ = SceneContainer();
        gameStaticModel_ = Require<data::gamedata::IGameStaticModel>(container_.get(), "IGameStaticModel");
        userController_ = RequireRef<data::account::UserController>(container_.get(), "UserController");
        messageBus_ = Require<core::messaging::IMessageBusGlobalSubscriber>(container_.get(),
                                                                            "IMessageBusGlobalSubscriber");
        player_ = Require<data::account::UserModel>(container_.get(), "UserModel");
        if (!missingServices().empty()) container_ = nullptr;
    }
    // Runs at every Enable, even when the container was kept, so an id that was typed but not
    // submitted gives way to the stored one.
    if (gameStaticModel_) newLocalUserId_ = gameStaticModel_->LocalUserId();
}

void PlayerInfoGameEditorMenu::Disable() {
    // The services go with the container, so the next Enable resolves them again.
    container_ = nullptr;
}

// The id is stored before the event goes out, so a subscriber that reacts at once already reads
// the new one. With either service unresolved nothing happens, which avoids a stored id without a
// restart request.
void PlayerInfoGameEditorMenu::RestartAs(const std::string& userId) {
    if (!gameStaticModel_ || !messageBus_) return;
    gameStaticModel_->SetLocalUserId(userId);
    messageBus_->Notify(core::messaging::SyncErrorEvent(0));
}

// Ignores what is typed in the field and leaves it as it is.
void PlayerInfoGameEditorMenu::Register() { RestartAs(""); }

void PlayerInfoGameEditorMenu::Relogin() { RestartAs(newLocalUserId_); }

void PlayerInfoGameEditorMenu::DrawEditor() {
    if (DrawMissing()) return;
    BeginScrollView("##PlayerScroll");
    // Both act on the id as it stood after the previous pass.
    const bool registerPressed = ImGui::Button("Register");
    ImGui::SameLine();
    const bool reloginPressed = ImGui::Button("Relogin");
    // The presses are only noted while the buttons are drawn, so both are on screen before a
    // restart is requested.
    if (registerPressed) Register();
    if (reloginPressed) Relogin();
    newLocalUserId_ = GameEditorUI::TextField("LocalUserId", newLocalUserId_);
    const std::string id = "ID: " + (player_ ? player_->id_user : std::string());
    ImGui::TextUnformatted(id.c_str());
    collapsibleOpen_ = GameEditorUI::StartCollapse("Resources", collapsibleOpen_);
    if (collapsibleOpen_ && gameStaticModel_) {
        for (const auto& resource : gameStaticModel_->Resources()) {
            // Without a user controller the resource is still listed, with the amount 0.
            const int amount = userController_ ? userController_->GetResourceAmount(resource) : 0;
            const std::string line = resource + " " + std::to_string(amount);
            ImGui::TextUnformatted(line.c_str());
        }
    }
    GameEditorUI::EndCollapse();
    EndScrollView();
}

}  // namespace devtools::pages
