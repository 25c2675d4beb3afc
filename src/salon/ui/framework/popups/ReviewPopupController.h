#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/framework/popups/IReviewPopupEventsListener.h"
#include "salon/ui/framework/popups/ReviewPopup.h"

namespace core::kernel {
struct GameSettings;
}
namespace modules::tutorials::Primary {
class ITutorialsService;
}
namespace platform {
class IPreferences;
}
namespace salon::game::root {
class GameSystem;
}

namespace salon::ui::framework {

// Asks the player to rate the game until they have: once rated (a device preference), never again; "later"
// asks again at the next request. No request opens it during a tutorial or a cut-scene, and such a request
// is not remembered.
class ReviewPopupController : public MenuController<ReviewPopup>, public IReviewPopupEventsListener {
  public:
    static constexpr const char* HAS_REVIEWED_KEY = "HasReviewedTheGame";

    struct Services {
        std::shared_ptr<platform::IPreferences> preferences{};
        std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorials{};
        // Its cut-scene flag.
        platform::Ref<game::root::GameSystem> gameRoot{};
        std::shared_ptr<core::kernel::GameSettings> gameSettings{};
        // The view's application when not given.
        std::shared_ptr<platform::ApplicationState> application{};
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    [[nodiscard]] bool HasReviewed() const { return hasReviewed_; }
    void AskForReview();

    void OnLaterButtonClicked() override { HideMenu(); }
    void OnRateButtonClicked() override;

  private:
    void LoadHasReviewed();
    void OpenStorePage() const;
    Services services_;
    bool hasReviewed_ = false;
};

}  // namespace salon::ui::framework
