#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/LoadingScreen.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/values/Random.h"

namespace platform {
class Localization;
}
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

namespace data::splash {

// The start scene's screen while the kernel loads the first game scene: it follows that scene's load
// progress, shows the player id and the version, and changes a random tip every few seconds. Its enter
// step asks the kernel for scene 1.
class SplashScreen : public platform::Cloneable<SplashScreen, core::ui::LoadingScreen> {
  public:
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kTipKeyPrefix = "UI_TIP_";
    static constexpr int kGameSceneId = 1;
    static constexpr float kBounciness = 1.7f;
    static constexpr float kDuration = 0.2f;
    static constexpr float kVersionHiddenX = 0;
    static constexpr float kVersionShownX = -90;

    platform::Ref<platform::ui::CanvasGroup> progressBarArea;
    platform::Ref<platform::ui::CanvasGroup> tipArea;
    platform::Ref<platform::ui::CanvasGroup> versionArea;
    platform::Ref<platform::ui::Text> downloadingText;
    platform::Ref<platform::ui::Text> versionLabel;
    platform::Ref<platform::ui::Text> userIdLabel;
    platform::Ref<platform::ui::Text> tipLabel;
    // Presses call OnEnterButtonClick.
    platform::Ref<core::ui::ButtonBase> enterButton;
    int tipsCount = 17;
    float secondsBetweenTips = 5;

    std::shared_ptr<account::UserModel> userModel;
    std::shared_ptr<core::messaging::IMessageBus> messageBus;

    // A uniformly random tip, 1 to tipsCount.
    void ChangeTipForRandomTip();
    // Asks the kernel for the game scene, unless it is already changing to it or there.
    void OnEnterButtonClick() override;
    // Seeds the tip generator (tests).
    void SeedTips(std::uint32_t seed) { random_.Seed(seed); }

    const std::shared_ptr<core::kernel::SceneModel>& sceneModel() const { return sceneModel_; }
    platform::Ref<core::ui::ButtonBase> EnterButton() const override { return enterButton; }

    void Inject(platform::DiContainer& container) override;
    void Update() override;
    void OnDestroy() override;
    static constexpr std::string_view kTypeName = "SplashScreen";
    template <class V>
    void Describe(V& v) {
        core::ui::LoadingScreen::Describe(v);
        v("progressBarArea", progressBarArea);
        v("tipArea", tipArea);
        v("versionArea", versionArea);
        v("downloadingText", downloadingText);
        v("versionLabel", versionLabel);
        v("userIdLabel", userIdLabel);
        v("tipLabel", tipLabel);
        v("enterButton", enterButton);
        v("tipsCount", tipsCount);
        v("secondsBetweenTips", secondsBetweenTips);
    }

  protected:
    void InitializeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override {}

  private:
    float DeltaTime() const;
    void ChangeTipAnimated();

    std::shared_ptr<core::kernel::SceneModel> sceneModel_;
    float secondsSinceLastTip_ = 0;
    std::shared_ptr<platform::Localization> localization_;
    std::shared_ptr<core::kernel::GameSettings> gameSettings_;
    platform::Random random_;
    bool enterListening_ = false;
    platform::SubscriptionSlot enterClick_;
};

}  // namespace data::splash
