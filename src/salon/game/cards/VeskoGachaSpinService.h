#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/routines/Routine.h"

namespace modules::cards::Primary {
class ICardsService;
}
namespace platform {
class TaskRunner;
}

namespace salon::game {
class IBlockingPopups;
class IGameScreens;
class VeskoGameStaticModel;
}  // namespace salon::game

namespace salon::game::cards {

// Throws the card-pack spins the shop sells (a spin id is also the id of the pack it opens): the loading
// popup covers the screen while the cards module opens the pack; the cards listener ends the popup with the
// result or the error. A good spin refreshes the header and the cards; the shop is refreshed in every case.
class VeskoGachaSpinService : public std::enable_shared_from_this<VeskoGachaSpinService> {
  public:
    struct Ports {
        std::shared_ptr<const VeskoGameStaticModel> gameStaticModel;
        std::shared_ptr<modules::cards::Primary::ICardsService> cardsService;
        // The screens are bound after the game's installers: looked up per spin.
        std::function<std::shared_ptr<IBlockingPopups>()> popups;
        std::function<std::shared_ptr<IGameScreens>()> screens;
        std::shared_ptr<platform::TaskRunner> tasks;
    };

    explicit VeskoGachaSpinService(Ports ports) : ports_(std::move(ports)) {}

    // Runs on the main thread over later frames; returns at once.
    void ThrowGacha(const std::string& id);

  private:
    void Start(const std::string& id);
    platform::Routine Throw(std::string id);
    // An opening that ended without a result (no cards module, its task stopped) told the listener
    // nothing: the popup is closed here and the spin reported as failed.
    void EndWithoutResult() const;
    void RefreshShop() const;

    Ports ports_;
};

}  // namespace salon::game::cards
