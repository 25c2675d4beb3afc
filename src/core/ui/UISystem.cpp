/*
 * Runs the transitions of stacked menus, routes the back key and fits the layout to the screen.
 * ShowMenu and HideMenu work in two phases: during the call they check the request and edit
 * menusStack_, topMostMenu_ and the click filter, then they queue focus changes, activation and
 * hooks as callbacks around the menu's own animation. Those callbacks hold Refs and look their
 * targets up again when they run, because a menu or the system may be gone by then. Initialize
 * belongs before the first ShowMenu, since it empties the stack. Close clicks reach HideMenu
 * through HideTopMostMenu.
 */
#include "core/ui/UISystem.h"

#include <algorithm>
#include <sstream>

#include "core/ui/FilteredInputModule.h"
#include "core/ui/InputConstants.h"
#include "core/ui/Menu.h"
#include "core/ui/UIConstants.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace core::ui {

using platform::Log;
using platform::Ref;
using platform::tween::SequencePtr;

namespace {

// Default stream formatting drops trailing zeros, so an offset of 0 and 80 is logged as (0, 80).
std::string TextOf(platform::Vector2 value) {
    std::ostringstream text;
    text << "(" << value.x << ", " << value.y << ")";
    return text.str();
}

std::string TextOf(const platform::Rect& rect) {
    std::ostringstream text;
    text << "(x:" << rect.x << ", y:" << rect.y << ", width:" << rect.width << ", height:" << rect.height
         << ")";
    return text.str();
}

}  // namespace

// The input module is optional: when the container has none, InputModule keeps the value it
// already had. The other services are fetched with Get(*this) at each use and checked for null
// there.
void UISystem::Inject(platform::DiContainer& container) {
    if (const auto module = container.TryResolve<FilteredInputModule>())
        InjectDependencies(Ref<FilteredInputModule>(module));
    tweens_.Inject(container);
    input_.Inject(container);
    screen_.Inject(container);
    application_.Inject(container);
}

// Callers append to the result without a null check, so a sequence comes back even when there is
// no tween manager.
SequencePtr UISystem::NewSequence() const {
    if (auto* tweens = tweens_.Get(*this)) return tweens->CreateSequence();
    Log::Error("#UI# UISystem is not in a scene; its transitions cannot play");
    return std::make_shared<platform::tween::Sequence>();
}

// Compares object identity, not content. An empty entry can't match, because the address of menu
// is never null.
bool UISystem::StackContains(const Menu& menu) const {
    return std::any_of(menusStack_.begin(), menusStack_.end(),
                       [&menu](const Ref<Menu>& entry) { return entry.Get() == &menu; });
}

void UISystem::SetFilter(bool locked) {
    const auto module = InputModule.Get();
    if (!module) return;
    if (locked)
        module->clickableObject = InputConstants::LOCK_ALL_FILTER;
    else
        module->clickableObject = InputConstants::NO_FILTER;
}

// The flag and the subscriptions are in place before the hook, so GainFocusInternal can rely on
// both. LoseFocus likewise removes both before calling its hook.
void UISystem::GainFocus(Menu& menu) {
    menu.HasFocus = true;
    menu.SubscribeToEvents();
    menu.GainFocusInternal();
}

void UISystem::LoseFocus(Menu& menu) {
    menu.HasFocus = false;
    menu.UnSubscribeToEvents();
    menu.LoseFocusInternal();
}

// InitializeInternal runs after the layout is adjusted but before the main menu is initialized, so
// an override must not expect a ready main menu.
void UISystem::Initialize() {
    menusStack_.clear();
    AdjustForNotch();
    InitializeInternal();
    if (const auto main = mainMenu_.Get()) {
        main->Initialize();
        // The main menu starts hidden and stays so until ShowMainMenu plays its transition.
        main->HideInstantly();
    } else {
        Log::Error("#UI# UISystem has no main menu");
    }
}

void UISystem::Dispose() {
    // The hook runs before the stack is emptied, so an override can still read the open menus.
    DisposeInternal();
    menusStack_.clear();
}

SequencePtr UISystem::ShowMenu(const Ref<Menu>& menuRef) {
    auto sequence = NewSequence();
    const auto menu = menuRef.Get();
    if (!menu) {
        sequence->AppendCallback([] { Log::Error("#UI# No menu to show"); });
        return sequence;
    }
    // A menu shown outside the stack, such as a visible main menu, is refused here as well.
    if (StackContains(*menu) || menu->IsVisible) {
        sequence->AppendCallback(
            [] { Log::Info("#UI# Menu is already somewhere in the menus stack. It can't be shown again."); });
        return sequence;
    }
    if (menu->IsTransitioning) {
        sequence->AppendCallback([] {
            Log::Info(
                "#UI# Menu is transitioning. The show commands will be ignored to not break the animations.");
        });
        return sequence;
    }
    const auto previousTop = topMostMenu_.Get();
    // With the default of 100 the first menu gets 100 and the one above it 101. The value is fixed
    // now and applied later by the first callback.
    const int sortOrder = previousTop ? previousTop->SortingOrder() + 1 : menusInitialSortOrder_;
    menusStack_.push_back(menuRef);
    topMostMenu_ = menuRef;
    Log::Info("#UI# Added menu " + menu->TextForm() + " into the menus stack.");
    SetFilter(true);

    // The callbacks capture a Ref instead of this, so a sequence that outlives the system finds an
    // empty reference and does nothing.
    const auto self = platform::RefTo<UISystem>(*this);
    sequence->AppendCallback([self, menuRef, previous = Ref<Menu>(previousTop), sortOrder] {
        const auto system = self.Get();
        const auto shown = menuRef.Get();
        if (!system || !shown) return;
        // With nothing stacked before, previous is empty, so opening the first stacked menu does
        // not take focus from the main menu.
        if (const auto covered = previous.Get()) LoseFocus(*covered);
        if (const auto object = shown->gameObject()) object->SetActive(true);
        shown->ChangeSortOrder(UIConstants::UI_SORT_ORDER_LAYER, sortOrder);
        system->OnMenuShowStarted(*shown);
    });
    // Show() is called while the sequence is being built, but its animation plays after the
    // activation callback above. A menu that returns no animation goes straight on to the
    // finishing callback.
    if (auto animation = menu->Show()) sequence->Append(animation);
    sequence->AppendCallback([self, menuRef] {
        const auto system = self.Get();
        const auto shown = menuRef.Get();
        if (!system || !shown) return;
        // The close button is heard only from here on, once the show animation has ended. The slot
        // is keyed by menu, and HideMenu erases it before the hide animation.
        system->closeListeners_[shown] = shown->onCloseButtonClicked.AddListener([self](Menu& closing) {
            if (const auto owner = self.Get()) owner->OnMenuCloseButtonClicked(closing);
        });
        GainFocus(*shown);
        system->SetFilter(false);
        system->OnMenuShowFinished(*shown);
    });
    return sequence;
}

SequencePtr UISystem::HideMenu(const Ref<Menu>& menuRef) {
    auto sequence = NewSequence();
    const auto menu = menuRef.Get();
    if (!menu) {
        sequence->AppendCallback([] { Log::Error("#UI# No menu to hide"); });
        return sequence;
    }
    const bool onStack = StackContains(*menu);
    const bool isTop = topMostMenu_.Get() == menu;
    // The text is copied so that the delayed messages below don't need the menu to be alive.
    const std::string text = menu->TextForm();
    if (!onStack) {
        sequence->AppendCallback([text] {
            Log::Error("#UI# Menu " + text + " is not on the menus stack. Ignoring the hide command.");
        });
        return sequence;
    }
    if (menu->IsTransitioning) {
        sequence->AppendCallback([text] {
            Log::Error("#UI# Menu " + text +
                       " is transitioning. Ignoring hide command to avoid breaking the animations.");
        });
        return sequence;
    }
    if (!isTop) {
        sequence->AppendCallback([text] {
            Log::Error(
                "#UI# Menu " + text +
                " is not the top most menu. Ignoring hide command. You should close menus in order from top "
                "to bottom.");
        });
        return sequence;
    }
    SetFilter(true);
    // This is a copy, because a reference to back() would dangle after pop_back().
    const auto popped = menusStack_.back();
    menusStack_.pop_back();
    Log::Info("#UI# Removed menu " + (popped ? popped->TextForm() : text) + " from the menus stack");
    const Ref<Menu> newTop = menusStack_.empty() ? Ref<Menu>() : menusStack_.back();

    const auto self = platform::RefTo<UISystem>(*this);
    sequence->AppendCallback([self, menuRef] {
        const auto system = self.Get();
        const auto hidden = menuRef.Get();
        if (!system || !hidden) return;
        // Dropping the listener first means that close clicks during the hide animation no longer
        // reach this system.
        system->closeListeners_.erase(hidden);
        LoseFocus(*hidden);
        system->OnMenuHideStarted(*hidden);
    });
    if (auto animation = menu->Hide()) sequence->Append(animation);
    sequence->AppendCallback([self, menuRef] {
        const auto system = self.Get();
        const auto hidden = menuRef.Get();
        if (!system || !hidden) return;
        // The hook sees the menu's object still active; it is deactivated on the next line.
        system->OnMenuHideFinished(*hidden);
        if (const auto object = hidden->gameObject()) object->SetActive(false);
        system->SetFilter(false);
    });
    // This must stay below the callbacks that copy menuRef. HideTopMostMenu passes topMostMenu_
    // itself by reference, so assigning it earlier would make them capture the new top instead of
    // the menu being hidden.
    topMostMenu_ = newTop;
    if (newTop) {
        // The uncovered menu gets focus last, after the hidden one is inactive and the filter is
        // open. With A below B, hiding B ends with GainFocus(A).
        sequence->AppendCallback([newTop] {
            if (const auto top = newTop.Get()) GainFocus(*top);
        });
    }
    return sequence;
}

void UISystem::HideTopMostMenu() {
    // The returned sequence can be dropped because it plays without being nested. On an empty
    // reference nothing happens and nothing is logged.
    if (topMostMenu_) (void)HideMenu(topMostMenu_);
}

void UISystem::OnMenuCloseButtonClicked(Menu& menu) {
    if (topMostMenu_.Get() != &menu) {
        Log::Error("#UI# Received close button event from a menu that's not at the top. Ignoring it.");
        return;
    }
    Log::Info("#UI# Received close button event from the top most menu. Hiding it.");
    HideTopMostMenu();
}

// When the menu is already visible, onFinished runs before this call returns and focus is left
// alone; otherwise both wait for the animation to complete. Without a main menu onFinished isn't
// called.
void UISystem::ShowMainMenu(std::function<void()> onFinished) {
    const auto main = mainMenu_.Get();
    if (!main) {
        Log::Error("#UI# UISystem has no main menu to show");
        return;
    }
    if (main->IsVisible) {
        if (onFinished) onFinished();
        return;
    }
    main->Show()->OnComplete([menuRef = mainMenu_, onFinished = std::move(onFinished)] {
        if (const auto shown = menuRef.Get()) GainFocus(*shown);
        if (onFinished) onFinished();
    });
}

void UISystem::HideMainMenu(std::function<void()> onFinished) {
    const auto main = mainMenu_.Get();
    if (!main) {
        Log::Error("#UI# UISystem has no main menu to hide");
        return;
    }
    // Focus goes before the animation starts, the reverse of ShowMainMenu, so the menu doesn't
    // handle its events while it disappears.
    LoseFocus(*main);
    main->Hide()->OnComplete([onFinished = std::move(onFinished)] {
        if (onFinished) onFinished();
    });
}

void UISystem::Tick(float deltaTime) {
    if (const auto* input = input_.Get(*this); input && input->GetKeyDown(platform::KeyCode::Escape)) {
        const auto module = InputModule.Get();
        // The back key passes when there is no module, no filter or an empty filter, or when the
        // filter names the back button. A filter naming another object swallows the key.
        const bool filterAllowsBack = !module || !module->clickableObject ||
                                      module->clickableObject->empty() ||
                                      *module->clickableObject == InputConstants::BACK_BUTTON_NAME;
        if (filterAllowsBack) {
            if (const auto top = topMostMenu_.Get()) top->OnAndroidBackButtonClicked();
        }
    }
    if (const auto main = mainMenu_.Get(); main && main->IsVisible) main->Tick(deltaTime);
    // The top is read again because the back key handler above may have changed it.
    if (const auto top = topMostMenu_.Get(); top && top->IsVisible) top->Tick(deltaTime);
    TickInternal(deltaTime);
}

void UISystem::AdjustForNotch() {
    const auto* screen = screen_.Get(*this);
    const auto* application = application_.Get(*this);
    // If either service is missing the device counts as having no notch, so the offsets below are
    // applied.
    const bool notch = screen && application && HasNotch(*screen, application->build());
    platform::Vector2 headerOffset;
    platform::Vector2 menusOffset;
    float extraHeight = 0;
    if (notch) {
        Log::Info("#UI# Adjusting UI for notch device.");
    } else {
        Log::Info("#UI# Adjusting ui for non-notch device.");
        headerOffset = {0, 80};
        menusOffset = {0, 40};
        extraHeight = 80;
    }
    Log::Info("#UI# Applying header offset " + TextOf(headerOffset));
    if (const auto header = topBarRect_.Get()) header->anchoredPosition = headerOffset;
    Log::Info("#UI# Applying menus offset " + TextOf(menusOffset));
    const auto menus = menusContainer_.Get();
    if (menus) menus->anchoredPosition = menusOffset;
    const auto root = uiContainer_.Get();
    // On a device without a notch, a root 1920 high gives a menus area of 80 + 1920 = 2000.
    if (menus && root)
        menus->SetSizeWithCurrentAnchors(platform::ui::Axis::Vertical, extraHeight + root->size().y);
}

bool UISystem::HasNotch(const platform::Screen& screen, const platform::BuildFlags& build) {
    // The editor test comes first; when it matches, the safe area is neither tested nor logged.
    return IsEditorIphoneXResolution(screen, build) || HasLargeSafeAreaAtTop(screen);
}

// Compares the whole height lost to insets, top and bottom together, with 5% of the screen. At a
// height of 2000 the limit is 100: a safe area of 1880 loses 120 and passes, one of 1920 loses 80
// and doesn't.
bool UISystem::HasLargeSafeAreaAtTop(const platform::Screen& screen) {
    const platform::Rect full(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height));
    Log::Info("#UI# Detected full rect as " + TextOf(full) + ". Safe area is " + TextOf(screen.safeArea));
    return static_cast<float>(screen.height) - screen.safeArea.height >
           static_cast<float>(screen.height) * 0.05f;
}

bool UISystem::IsEditorIphoneXResolution(const platform::Screen& screen, const platform::BuildFlags& build) {
    if (!build.isEditor) return false;
    return IsScreenIphoneXResolution(screen);
}

bool UISystem::IsScreenIphoneXResolution(const platform::Screen& screen) {
    if (screen.height == 0) return false;
    // The quotient in single precision, compared in double precision.
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    return static_cast<double>(ratio) <= 0.4621;
}

// The result covers both edges: a height of 2436 with a safe area of 2202 gives 234, and a safe
// area filling the screen gives 0.
float UISystem::CalculateSafeResolutionVerticalDelta(const platform::Screen& screen) {
    return static_cast<float>(screen.height) - screen.safeArea.height;
}

float UISystem::CalculateSafeResolutionHorizontalDelta(const platform::Screen& screen) {
    return static_cast<float>(screen.width) - screen.safeArea.width;
}

}  // namespace core::ui
