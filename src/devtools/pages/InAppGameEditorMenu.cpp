/*
 * Lets a developer start purchases through three services and see how each one's last purchase
 * ended. Enable resolves the services together and keeps the container only when none is missing;
 * DrawEditor then draws one collapsible section per service. A section first turns the service's
 * last result into a label through ResultLabel, then draws a button per product. The purchase
 * callbacks only log, so the label changes through the service's own state and not through the
 * page.
 */
#include "devtools/pages/InAppGameEditorMenu.h"

#include <imgui.h>

#include "data/gamedata/IGameStaticModel.h"
#include "data/gamedata/InGameStaticModel.h"
#include "devtools/overlay/GameEditorUI.h"
#include "platform/log/Log.h"
#include "services/purchases/IInAppSystem.h"
#include "services/purchases/IInGameSystem.h"
#include "services/purchases/INativeInAppSystem.h"
#include "services/purchases/PURCHASE_RESULT.h"

namespace devtools::pages {

using overlay::GameEditorUI;
using services::purchases::PURCHASE_RESULT;

namespace {

// The callbacks capture nothing of the page and end up here, so a result that arrives after
// Disable can still be logged.
void LogResult(const char* prefix, PURCHASE_RESULT result) {
    platform::Log::Info(std::string(prefix) + InAppGameEditorMenu::ResultName(result));
}

}  // namespace

std::shared_ptr<InAppGameEditorMenu> InAppGameEditorMenu::instance() {
    static const auto page = std::make_shared<InAppGameEditorMenu>();
    return page;
}

// The switch has no default, so a compiler can warn when an enumerator is added without a name.
// The return after it serves an integer value that matches no enumerator.
const char* InAppGameEditorMenu::ResultName(PURCHASE_RESULT result) {
    switch (result) {
        case PURCHASE_RESULT::ERROR:
            return "ERROR";
        case PURCHASE_RESULT::IN_PROCESS:
            return "IN_PROCESS";
        case PURCHASE_RESULT::SUCCESS:
            return "SUCCESS";
        case PURCHASE_RESULT::CANCEL:
            return "CANCEL";
        case PURCHASE_RESULT::PURCHASING_UNAVAILABLE:
            return "PURCHASING_UNAVAILABLE";
    }
    return "UNKNOWN";
}

// Joins the section and the outcome with a space: "InApp" with CANCEL gives "InApp canceled". An
// empty result tells the caller to draw no line at all.
std::string InAppGameEditorMenu::ResultLabel(const char* section, PURCHASE_RESULT result) {
    switch (result) {
        case PURCHASE_RESULT::ERROR:
            return std::string(section) + " error";
        case PURCHASE_RESULT::IN_PROCESS:
            return std::string(section) + " in process";
        case PURCHASE_RESULT::SUCCESS:
            return std::string(section) + " success";
        case PURCHASE_RESULT::CANCEL:
            return std::string(section) + " canceled";
        case PURCHASE_RESULT::PURCHASING_UNAVAILABLE:
            break;
    }
    return {};
}

void InAppGameEditorMenu::Enable() {
    ResetScroll();
    if (!container_) {
        ClearMissing();
        container_ = SceneContainer();
        gameData_ = Require<data::gamedata::IGameStaticModel>(container_.get(), "IGameStaticModel");
        nativeInAppSystem_ =
            RequireRef<services::purchases::INativeInAppSystem>(container_.get(), "INativeInAppSystem");
        inAppSystem_ = RequireRef<services::purchases::IInAppSystem>(container_.get(), "IInAppSystem");
        inGameSystem_ = RequireRef<services::purchases::IInGameSystem>(container_.get(), "IInGameSystem");
        // One missing service is enough to drop the container, which makes the next Enable resolve
        // all four again.
        if (!missingServices().empty()) container_ = nullptr;
    }
    // The sections start closed at each Enable, also when the services were kept from an earlier
    // one.
    skusCollapsibleOpen_ = false;
    inAppsCollapsibleOpen_ = false;
    inGamesCollapsibleOpen_ = false;
}

void InAppGameEditorMenu::Disable() {
    container_ = nullptr;
    gameData_ = nullptr;
    nativeInAppSystem_ = {};
    inAppSystem_ = {};
    inGameSystem_ = {};
}

// The flags are fed to StartCollapse and replaced by what it returns, so a click takes effect in
// the same pass. EndCollapse is called for closed sections too, and must stay outside the
// condition to keep the pairs matched.
void InAppGameEditorMenu::DrawEditor() {
    if (DrawMissing()) return;
    BeginScrollView("##InAppScroll");
    skusCollapsibleOpen_ = GameEditorUI::StartCollapse("Skus", skusCollapsibleOpen_);
    if (skusCollapsibleOpen_) DrawSkus();
    GameEditorUI::EndCollapse();
    inAppsCollapsibleOpen_ = GameEditorUI::StartCollapse("InApps", inAppsCollapsibleOpen_);
    if (inAppsCollapsibleOpen_) DrawInApps();
    GameEditorUI::EndCollapse();
    inGamesCollapsibleOpen_ = GameEditorUI::StartCollapse("InGames", inGamesCollapsibleOpen_);
    if (inGamesCollapsibleOpen_) DrawInGames();
    GameEditorUI::EndCollapse();
    EndScrollView();
}

void InAppGameEditorMenu::DrawSkus() {
    const auto store = nativeInAppSystem_;
    if (!store) return;
    if (const auto label = ResultLabel("Native InApp", store->lastPurchaseResult()); !label.empty())
        ImGui::TextUnformatted(label.c_str());
    for (const auto& sku : store->Skus()) {
        if (ImGui::Button(sku.c_str())) {
            store->Purchase(sku, [](PURCHASE_RESULT result) { LogResult("native inapp result: ", result); });
        }
    }
}

void InAppGameEditorMenu::DrawInApps() {
    const auto system = inAppSystem_;
    if (!system || !gameData_) return;
    if (const auto label = ResultLabel("InApp", system->LastPurchaseResult()); !label.empty())
        ImGui::TextUnformatted(label.c_str());
    for (const auto& id : gameData_->InApps()) {
        const auto definition = gameData_->GetInApp(id);
        // An id without a definition gets no button, since there would be nothing to pass to
        // Purchase.
        if (!definition) continue;
        // A product with code "pack" and id "7" is labelled "pack(7)"; without a code the label is
        // "(7)". The id keeps labels apart when codes repeat, which matters because ImGui derives
        // a button's identity from its label.
        const std::string text = definition->code.value_or("") + "(" + id + ")";
        if (ImGui::Button(text.c_str())) {
            currentInApp_ = definition;
            system->Purchase(definition, "STANDARD",
                             services::purchases::OnPurchase(
                                 [](PURCHASE_RESULT result) { LogResult("inapp result: ", result); }));
        }
    }
}

void InAppGameEditorMenu::DrawInGames() {
    const auto system = inGameSystem_;
    if (!system || !gameData_) return;
    if (const auto label = ResultLabel("InGame", system->LastPurchaseResult()); !label.empty())
        ImGui::TextUnformatted(label.c_str());
    for (const auto& id : gameData_->InGames()) {
        const auto definition = gameData_->GetInGame(id);
        // As with the in-app products, an id that leads to no definition is passed over and the
        // rest are still listed.
        if (!definition) continue;
        const std::string text = definition->code.value_or("") + "(" + id + ")";
        if (ImGui::Button(text.c_str())) {
            currentInGame_ = definition;
            system->Purchase(definition, "Editor",
                             [](PURCHASE_RESULT result) { LogResult("ingame result: ", result); });
        }
    }
}

}  // namespace devtools::pages
