#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"

namespace platform {
class ApplicationState;
struct BuildFlags;
struct Screen;
namespace ui {
class RectTransform;
}
}  // namespace platform

namespace core::ui {

class FilteredInputModule;
class Menu;

// The root of a scene's interface: the main menu (under everything, never stacked), a stack of menus
// and popups above it, and the scene's input filter, which holds every click while a menu animates.
// The top-most menu gets the back key; the main menu and the top-most menu are ticked; each menu shown
// draws one sort order above the one under it; the header and the menus area move for devices without
// a notch.
//
// ShowMenu and HideMenu change the stack at once and return the sequence of the transition, which plays
// whether or not the caller nests it. Refusals are delivered as callbacks of that sequence, so they log
// when it runs. The lock is not counted: of two overlapping transitions, the first to end unlocks.
class UISystem : public platform::Cloneable<UISystem> {
  public:
    int menusInitialSortOrder_ = 100;
    platform::Ref<platform::ui::RectTransform> uiContainer_;
    platform::Ref<platform::ui::RectTransform> menusContainer_;
    platform::Ref<platform::ui::RectTransform> topBarRect_;
    platform::Ref<Menu> mainMenu_;

    void Initialize();
    void Dispose();
    void Tick(float deltaTime);

    platform::tween::SequencePtr ShowMenu(const platform::Ref<Menu>& menu);
    platform::tween::SequencePtr HideMenu(const platform::Ref<Menu>& menu);
    void HideTopMostMenu();
    void ShowMainMenu(std::function<void()> onFinished = {});
    void HideMainMenu(std::function<void()> onFinished = {});
    void OnMenuCloseButtonClicked(Menu& menu);

    void InjectDependencies(const platform::Ref<FilteredInputModule>& inputModule) {
        InputModule = inputModule;
    }
    void Inject(platform::DiContainer& container) override;

    // Device screen queries.
    static bool HasNotch(const platform::Screen& screen, const platform::BuildFlags& build);
    static bool HasLargeSafeAreaAtTop(const platform::Screen& screen);
    static bool IsEditorIphoneXResolution(const platform::Screen& screen, const platform::BuildFlags& build);
    static bool IsScreenIphoneXResolution(const platform::Screen& screen);
    static bool IsIphoneXResolution(const platform::Screen& screen, const platform::BuildFlags& build) {
        return IsEditorIphoneXResolution(screen, build);
    }
    static float CalculateSafeResolutionVerticalDelta(const platform::Screen& screen);
    static float CalculateSafeResolutionHorizontalDelta(const platform::Screen& screen);

    const std::vector<platform::Ref<Menu>>& menusStack() const { return menusStack_; }
    const platform::Ref<Menu>& topMostMenu() const { return topMostMenu_; }

    static constexpr std::string_view kTypeName = "UISystem";
    template <class V>
    void Describe(V& v) {
        v("_menusInitialSortOrder", menusInitialSortOrder_);
        v("_uiContainer", uiContainer_);
        v("_menusContainer", menusContainer_);
        v("_topBarRect", topBarRect_);
        v("_mainMenu", mainMenu_);
    }

    platform::Ref<FilteredInputModule> InputModule;

  protected:
    virtual void AdjustForNotch();
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float deltaTime) { (void)deltaTime; }
    virtual void OnMenuShowStarted(Menu& menu) { (void)menu; }
    virtual void OnMenuShowFinished(Menu& menu) { (void)menu; }
    virtual void OnMenuHideStarted(Menu& menu) { (void)menu; }
    virtual void OnMenuHideFinished(Menu& menu) { (void)menu; }

    // Top last pushed.
    std::vector<platform::Ref<Menu>> menusStack_;
    platform::Ref<Menu> topMostMenu_;
    platform::InjectedService<platform::Input> input_;
    platform::InjectedService<platform::ApplicationState> application_;

  private:
    platform::tween::SequencePtr NewSequence() const;
    bool StackContains(const Menu& menu) const;
    void SetFilter(bool locked);
    static void GainFocus(Menu& menu);
    static void LoseFocus(Menu& menu);

    // This system hears the close button of each menu it shows until it hides it.
    std::map<const Menu*, platform::SubscriptionSlot> closeListeners_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
    platform::InjectedService<platform::Screen> screen_;
};

}  // namespace core::ui
