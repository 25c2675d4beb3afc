/*
 * Declares the page that offers purchases from three services, each drawn by its own private
 * method. Enable fills the service references that those methods read and Disable empties them,
 * while two static helpers turn a result into text without needing a page.
 */
#pragma once

#include <memory>

#include "devtools/pages/GameEditorPage.h"

namespace data::gamedata {
class IGameStaticModel;
class InGameStaticModel;
}  // namespace data::gamedata
namespace data::records::sales {
class InAppStaticModel;
}
namespace services::purchases {
class IInAppSystem;
class IInGameSystem;
class INativeInAppSystem;
// An enum can be declared ahead of its definition only with a fixed underlying type, and that type
// must match the definition's.
enum class PURCHASE_RESULT : int;
}  // namespace services::purchases

namespace devtools::pages {

// "InApp": starts store, in-app and in-game purchases and shows each service's last result.
class InAppGameEditorMenu final : public GameEditorPage {
  public:
    static std::shared_ptr<InAppGameEditorMenu> instance();
    InAppGameEditorMenu() : GameEditorPage("InApp", true) {}

    void Enable() override;
    void Disable() override;
    void DrawEditor() override;

    // The label of a section for a service's last result; none (empty) for PURCHASING_UNAVAILABLE.
    [[nodiscard]] static std::string ResultLabel(const char* section,
                                                 services::purchases::PURCHASE_RESULT result);
    [[nodiscard]] static const char* ResultName(services::purchases::PURCHASE_RESULT result);

  private:
    void DrawSkus();
    void DrawInApps();
    void DrawInGames();

    // Doubles as the resolved flag: it stays set only while all the services below were found.
    std::shared_ptr<platform::DiContainer> container_;
    std::shared_ptr<data::gamedata::IGameStaticModel> gameData_;
    platform::Ref<services::purchases::INativeInAppSystem> nativeInAppSystem_;
    platform::Ref<services::purchases::IInAppSystem> inAppSystem_;
    platform::Ref<services::purchases::IInGameSystem> inGameSystem_;
    // Open states are kept here between passes because the interface is redrawn from scratch each
    // time.
    bool skusCollapsibleOpen_ = false;
    bool inAppsCollapsibleOpen_ = false;
    bool inGamesCollapsibleOpen_ = false;
    std::shared_ptr<data::records::sales::InAppStaticModel> currentInApp_;
    std::shared_ptr<data::gamedata::InGameStaticModel> currentInGame_;
};

}  // namespace devtools::pages
