/*
 * Drives one debug page that sends an echo call and shows its outcome as text. Enable resolves the
 * services from the scene container, the button drawn by DrawEditor leads to SendEcho, and the two
 * reply callbacks overwrite the shared status string, which a later drawing pass shows.
 */
#include "devtools/pages/CoreServerGameEditorMenu.h"

#include <imgui.h>

#include "data/calls/CallEcho.h"
#include "data/server/CallFactory.h"
#include "data/server/IWebCallEngine.h"

namespace devtools::pages {

std::shared_ptr<CoreServerGameEditorMenu> CoreServerGameEditorMenu::instance() {
    static const auto page = std::make_shared<CoreServerGameEditorMenu>();
    return page;
}

void CoreServerGameEditorMenu::Enable() {
    ResetScroll();
    *echoText_ = "Not sent";
    // A kept container means both services were resolved, so a repeated Enable only resets the
    // scroll position and the text.
    if (container_) return;
    ClearMissing();
    container_ = SceneContainer();
    webEngine_ = RequireRef<data::server::IWebCallEngine>(container_.get(), "IWebCallEngine");
    callFactory_ = Require<data::server::CallFactory>(container_.get(), "CallFactory");
    // Missing services are looked for again at the next Enable.
    if (!missingServices().empty()) container_ = nullptr;
}

void CoreServerGameEditorMenu::Disable() {
    container_ = nullptr;
    webEngine_ = {};
    callEcho_ = nullptr;
    callFactory_ = nullptr;
}

void CoreServerGameEditorMenu::DrawEditor() {
    if (DrawMissing()) return;
    BeginScrollView("##CoreServerScroll");
    if (ImGui::Button("Echo")) SendEcho();
    ImGui::SameLine();
    ImGui::TextUnformatted(echoText_->c_str());
    EndScrollView();
}

void CoreServerGameEditorMenu::SendEcho() {
    if (!callFactory_) return;
    *echoText_ = "Sent, not replied";
    callEcho_ = callFactory_->Create<data::calls::CallEcho>();
    if (!callEcho_) {
        *echoText_ = "echo fail";
        return;
    }
    callEcho_->SetVoice("Echo test string");
    // The callbacks hold the string weakly: a reply that arrives after the page object is gone
    // finds nothing to lock and writes nothing.
    const std::weak_ptr<std::string> text = echoText_;
    callEcho_->Call(
        [text](data::server::CallBase&) {
            if (const auto shown = text.lock()) *shown = "echo success";
        },
        [text](data::server::CallBase&) {
            if (const auto shown = text.lock()) *shown = "echo fail";
        });
}

}  // namespace devtools::pages
