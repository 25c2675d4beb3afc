/*
 * Declares the shop menu, whose state falls into three groups: references set up from outside
 * through Describe, services handed over by injection, and working state that is built while the
 * menu runs. Copying carries over only the first group, so a copy has to be injected and
 * initialised before use. The public focus and scroll methods may be called while the menu is
 * hidden; an animated scroll is then kept in scrollTarget_ until the next PostShow.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/shop/ShopBaseWidget.h"
#include "salon/ui/menus/shop/ShopSpinWidget.h"

namespace modules::tutorials {
namespace Primary {
// Declarations are enough here, since the header holds these types only through shared_ptr; the
// source file includes the definitions it calls into.
class ITutorialsService;
}
namespace Secondary {
class ITutorialProgressService;
}
}  // namespace modules::tutorials
namespace salon::rules {
class IGameplayEventsListener;
class IStorySystem;
struct BonusRuntimeModel;
}  // namespace salon::rules

namespace salon::ui::menus::shop {

// The shop: one scrolling screen with the managers, card packs, gems and no-ads sections, and tabs that
// scroll to the first three. Items are widgets anywhere under it; a section shows while it has something on
// sale, the card packs once the player has met them.
class ShopMenu : public platform::Cloneable<ShopMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "ShopMenu";
    // Having played this story is one of the conditions in AreGachasVisible that reveal the card
    // packs.
    static constexpr const char* STORY_TO_UNLOCK_GACHAS = "MAIN_CHAPTER_6";
    // Completing this tutorial reveals the card packs as well, whether or not the story was
    // played.
    static constexpr const char* kGachaTutorial = "GACHA";
    static constexpr float kScrollDuration = 0.2f;

    template <class V>
    void Describe(V& v) {
        // The base fields are described first. The strings are the names the visitor sees and
        // differ from the members: most have a leading underscore, but "scrollRect" has none.
        VeskoMenu::Describe(v);
        v("scrollRect", scrollRect);
        v("_managersButton", managersButton);
        v("_gachasButton", gachasButton);
        v("_gemsButton", gemsButton);
        v("_noAdsContainer", noAdsContainer);
        v("_managersContainer", managersContainer);
        v("_gachasContainer", gachasContainer);
        v("_gemsContainer", gemsContainer);
        v("_managersScrollReference", managersScrollReference);
        v("_spinWidget", spinWidget);
    }

    platform::Ref<platform::ui::ScrollRect> scrollRect;
    platform::Ref<core::ui::ButtonBase> managersButton;
    platform::Ref<core::ui::ButtonBase> gachasButton;
    platform::Ref<core::ui::ButtonBase> gemsButton;
    // Serves only as the scroll target of FocusOnNoAds; Refresh does not show or hide it.
    platform::Ref<platform::ui::RectTransform> noAdsContainer;
    platform::Ref<platform::ui::RectTransform> managersContainer;
    platform::Ref<platform::ui::RectTransform> gachasContainer;
    platform::Ref<platform::ui::RectTransform> gemsContainer;
    // The point FocusOnManagers scrolls to, while managersContainer is what gets shown, hidden and
    // arranged.
    platform::Ref<platform::ui::RectTransform> managersScrollReference;
    platform::Ref<ShopSpinWidget> spinWidget;

    ShopMenu() = default;
    // Leaves out the services, collected widgets, tab subscriptions, pending target and running
    // tween, which belong to one live menu. A new reference field has to be added both here and in
    // Describe, or copies will lack it.
    ShopMenu(const ShopMenu& other)
        : Cloneable(other),
          scrollRect(other.scrollRect),
          managersButton(other.managersButton),
          gachasButton(other.gachasButton),
          gemsButton(other.gemsButton),
          noAdsContainer(other.noAdsContainer),
          managersContainer(other.managersContainer),
          gachasContainer(other.gachasContainer),
          gemsContainer(other.gemsContainer),
          managersScrollReference(other.managersScrollReference),
          spinWidget(other.spinWidget) {}

    void Inject(platform::DiContainer& container) override;
    // Filled from TryResolve, so any member may be null; the code checks each one before use.
    struct Services {
        std::shared_ptr<rules::IGameplayEventsListener> gameplayEventsListener;
        std::shared_ptr<modules::tutorials::Secondary::ITutorialProgressService> tutorialProgress;
        std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorialsService;
        std::shared_ptr<rules::BonusRuntimeModel> runtimeModel;
        std::shared_ptr<rules::IStorySystem> storySystem;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    void FocusOnManagers();
    void FocusOnGachas();
    void FocusOnGems();
    void FocusOnNoAds();
    // Sections, every item, the spin buttons, then the managers section's layout.
    void Refresh();

    // A section with its tab: shown exactly while some item under it is active.
    void RefreshTabVisibility(platform::ui::RectTransform* container, core::ui::ButtonBase* tabButton);
    // Unlike RefreshTabVisibility, this ignores the items in the container and follows
    // AreGachasVisible alone.
    void RefreshGachasTabVisibility(platform::ui::RectTransform* container, core::ui::ButtonBase* tabButton);
    void RefreshSpinWidgetButtons();
    // At once, animated while visible, or after the next opening while hidden.
    void ScrollToTarget(const platform::Ref<platform::ui::RectTransform>& target, bool instant);
    // Tweens the vertical position so that the target ends centred, with an out-back ease.
    void ScrollToCenter(platform::ui::ScrollRect& scroll, const platform::ui::RectTransform& target,
                        float duration);
    // Searches under the container on each call and does not use shopBaseElements_, which covers
    // the whole menu. A null container has no visible offers.
    [[nodiscard]] bool AreTabOffersVisible(const platform::ui::RectTransform* container) const;
    [[nodiscard]] bool AreGachasVisible() const;

    // Holds entries only between initialising and disposing.
    [[nodiscard]] const std::vector<platform::Ref<ShopBaseWidget>>& ShopBaseElements() const {
        return shopBaseElements_;
    }
    // Set only while a scroll requested during hiding waits for the next opening.
    [[nodiscard]] const platform::Ref<platform::ui::RectTransform>& ScrollTarget() const {
        return scrollTarget_;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

  private:
    void Focus(const char* section, const platform::Ref<platform::ui::RectTransform>& target);

    Services services_;
    // Entries are Refs that are resolved before each use, so a widget destroyed in the meantime is
    // skipped.
    std::vector<platform::Ref<core::ui::BaseWidget>> shopElements_;
    std::vector<platform::Ref<ShopBaseWidget>> shopBaseElements_;
    platform::Ref<platform::ui::RectTransform> scrollTarget_;
    // One slot per assigned tab; clearing the vector is how the menu lets go of its tab clicks.
    std::vector<platform::SubscriptionSlot> tabClicks_;
    // The latest scroll animation, kept so that the next ScrollToCenter can stop it; it may
    // already have finished, hence the IsActive check there.
    std::shared_ptr<platform::tween::Tween> scrollTween_;
};

}  // namespace salon::ui::menus::shop
