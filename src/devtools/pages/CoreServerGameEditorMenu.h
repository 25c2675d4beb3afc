#pragma once

#include <memory>
#include <string>

#include "devtools/pages/GameEditorPage.h"
#include "platform/objects/Ref.h"

namespace data::calls {
class CallEcho;
}
namespace data::server {
class CallFactory;
class IWebCallEngine;
}  // namespace data::server

namespace devtools::pages {

// "CoreServer": sends the server's echo call and shows how it went.
class CoreServerGameEditorMenu final : public GameEditorPage {
  public:
    static std::shared_ptr<CoreServerGameEditorMenu> instance();
    CoreServerGameEditorMenu() : GameEditorPage("CoreServer", true) {}

    void Enable() override;
    void Disable() override;
    void DrawEditor() override;
    // What the "Echo" button does.
    void SendEcho();

    [[nodiscard]] const std::string& echoText() const { return *echoText_; }

  private:
    std::shared_ptr<platform::DiContainer> container_;
    platform::Ref<data::server::IWebCallEngine> webEngine_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<data::calls::CallEcho> callEcho_;
    // Shared with the replies in flight: a reply to a call sent before the page was disabled still
    // updates it.
    std::shared_ptr<std::string> echoText_ = std::make_shared<std::string>("Not sent");
};

}  // namespace devtools::pages
