#pragma once

#include <memory>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "core/ui/LoadingScreen.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace core::kernel {
struct GameSettings;
struct SceneModel;
}  // namespace core::kernel
namespace core::messaging {
class IMessageBus;
}
namespace data::account {
class UserModel;
}

namespace salon::ui::splash {

// The boot scene's splash: the player's id, the version and a progress bar that follows the load of the game
// scene (scene 1), which it asks the kernel for. Its show never resets the bar, so a second show jumps to the
// load's current progress on the next frame. The instant hide leaves the screen itself visible with the bar
// and the version hidden, so a show right after it never blinks. An optional enter button lets a player ask.
class VeskoSplashScreen : public platform::Cloneable<VeskoSplashScreen, core::ui::LoadingScreen> {
  public:
    static constexpr int kGameSceneId = 1;
    static constexpr float kBounciness = 1.7f;
    static constexpr float kDuration = 0.2f;
    static constexpr float kVersionHiddenX = 0;
    static constexpr float kVersionShownX = -90;

    std::shared_ptr<data::account::UserModel> userModel;
    std::shared_ptr<core::messaging::IMessageBus> messageBus;

    // Asks the kernel for the game scene with no loading screen, unless it is already changing to it or
    // there.
    void OnEnterButtonClick() override;
    platform::Ref<core::ui::ButtonBase> EnterButton() const override { return enterButton_; }
    const std::shared_ptr<core::kernel::SceneModel>& sceneModel() const { return sceneModel_; }

    void Inject(platform::DiContainer& container) override;
    void Update() override;
    void OnDestroy() override;
    static constexpr std::string_view kTypeName = "VeskoSplashScreen";
    template <class V>
    void Describe(V& v) {
        core::ui::LoadingScreen::Describe(v);
        v("progressBarArea", progressBarArea_);
        v("versionArea", versionArea_);
        v("downloadingText", downloadingText_);
        v("versionLabel", versionLabel_);
        v("userIdLabel", userIdLabel_);
        v("enterButton", enterButton_);
    }

  protected:
    // Scene 1 of the kernel settings, the account's id and the version.
    void InitializeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void HideInstantlyInternal() override;
    // Empty: the bar keeps its value over a show.
    void PreShow() override {}

  private:
    platform::Ref<platform::ui::CanvasGroup> progressBarArea_;
    platform::Ref<platform::ui::CanvasGroup> versionArea_;
    platform::Ref<platform::ui::Text> downloadingText_;
    platform::Ref<platform::ui::Text> versionLabel_;
    platform::Ref<platform::ui::Text> userIdLabel_;
    platform::Ref<core::ui::ButtonBase> enterButton_;
    std::shared_ptr<core::kernel::SceneModel> sceneModel_;
    std::shared_ptr<core::kernel::GameSettings> gameSettings_;
    bool enterListening_ = false;
    platform::SubscriptionSlot enterClick_;
};

}  // namespace salon::ui::splash
