/*
 * Passes the screen's lifecycle calls on to its widgets, running the base menu's step first each
 * time. EachWidget holds the one list of widgets, so a widget added there takes part in all four
 * calls.
 */
#include "salon/ui/menus/options/OptionsMenu.h"

namespace salon::ui::menus {

template <class Step>
void OptionsMenu::EachWidget(Step&& step) const {
    // The array fixes the order: sign-in, audio, purchases, support. A reference that yields null
    // is skipped.
    core::ui::BaseWidget* widgets[] = {platformSignInWidget_.Get(), audioSettingsWidget_.Get(),
                                       purchaseWidget_.Get(), supportWidget_.Get()};
    for (core::ui::BaseWidget* widget : widgets)
        if (widget) step(*widget);
}

// Only these two widgets are redrawn on opening; purchases and support are left as they are.
void OptionsMenu::Refresh() {
    if (const auto signIn = platformSignInWidget_.Get()) signIn->Refresh();
    if (const auto audio = audioSettingsWidget_.Get()) audio->Refresh();
}

void OptionsMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    EachWidget([](core::ui::BaseWidget& widget) { widget.Initialize(); });
}

void OptionsMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    EachWidget([](core::ui::BaseWidget& widget) { widget.Dispose(); });
}

void OptionsMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    EachWidget([](core::ui::BaseWidget& widget) { widget.SubscribeToEvents(); });
}

void OptionsMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    EachWidget([](core::ui::BaseWidget& widget) { widget.UnSubscribeToEvents(); });
}

void OptionsMenu::PreShow() {
    VeskoMenu::PreShow();
    Refresh();
}

}  // namespace salon::ui::menus
