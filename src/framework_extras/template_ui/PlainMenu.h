#pragma once

#include "core/ui/Menu.h"

namespace framework_extras::template_ui {

// A template menu with no behaviour of its own: every hook does nothing and its show and hide are empty
// sequences.
class PlainMenu : public core::ui::Menu {
  protected:
    PlainMenu() = default;
    PlainMenu(const PlainMenu&) = default;

    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override { return NewSequence(); }
    platform::tween::SequencePtr HideInternal() override { return NewSequence(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

}  // namespace framework_extras::template_ui
