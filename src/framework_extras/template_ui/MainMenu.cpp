/*
 * Hooks two button clicks to the menu and forwards the video one to the video ad system. Awake
 * subscribes and OnDestroy unsubscribes, while InitializeInternal looks up the ad system through
 * the scene's container; until that lookup succeeds, a video click does nothing.
 */
#include "framework_extras/template_ui/MainMenu.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "services/video/VideoAdSystem.h"

namespace framework_extras::template_ui {

void MainMenu::Awake() {
    const auto self = platform::RefTo<MainMenu>(*this);
    if (const auto button = videoAdsButton_.Get()) {
        // The listener holds a reference it checks on each click, not a raw this, so a click after
        // the menu is gone is ignored.
        videoAdsClick_ = button->onClick.AddListener([self] {
            if (const auto menu = self.Get()) menu->OnVideoAdsButtonClick();
        });
    }
    if (const auto button = salesButton_.Get()) {
        salesClick_ = button->onClick.AddListener([self] {
            if (const auto menu = self.Get()) menu->OnSalesButtonClicked();
        });
    }
}

void MainMenu::OnDestroy() {
    videoAdsClick_.Unsubscribe();
    salesClick_.Unsubscribe();
}

void MainMenu::InitializeInternal() {
    // Set only after a container is found, so a failed attempt is repeated on the next call.
    if (container_) return;
    const auto owner = gameObject().Get();
    const auto scene = owner ? owner->scene() : nullptr;
    const auto container = scene ? scene->container() : nullptr;
    if (!container) {
        platform::Log::Warning("#UI# MainMenu " + name() +
                               " found no scene container; the video button does nothing");
        return;
    }
    container_ = container->handle();
    videoAdSystem_ = container->TryResolve<services::video::VideoAdSystem>();
}

void MainMenu::OnVideoAdsButtonClick() {
    if (videoAdSystem_) videoAdSystem_->ShowVideo("MAIN_MENU", nullptr);
}

}  // namespace framework_extras::template_ui
