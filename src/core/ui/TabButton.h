#pragma once

#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"

namespace core::ui {

// A tab: a button that selects itself when clicked (not again while selected), fading its selected
// area in and its other area out while it widens. Its events carry the tab.
class TabButton : public platform::Cloneable<TabButton, ButtonBase> {
  public:
    using Event = platform::ui::UiEvent<TabButton&>;

    Event onSelected;
    Event onDeselected;
    platform::Ref<platform::ui::CanvasGroup> nonSelectedArea_;
    platform::Ref<platform::ui::CanvasGroup> selectedArea_;
    platform::Ref<platform::ui::CanvasGroup> resizableArea_;
    float nonSelectedWidth_ = 0;
    float selectedWidth_ = 0;
    bool IsSelected = false;
    bool IsTransitioning = false;

    void Select();
    void Deselect();
    platform::tween::SequencePtr ShowSelected();
    platform::tween::SequencePtr ShowDeselected();

    static constexpr std::string_view kTypeName = "TabButton";
    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_nonSelectedArea", nonSelectedArea_);
        v("_selectedArea", selectedArea_);
        v("_resizableArea", resizableArea_);
        v("_nonSelectedWidth", nonSelectedWidth_);
        v("_selectedWidth", selectedWidth_);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void OnClickDetected() override;

  private:
    platform::tween::SequencePtr ShowTransition(const platform::Ref<platform::ui::CanvasGroup>& fadeIn,
                                                const platform::Ref<platform::ui::CanvasGroup>& fadeOut,
                                                float fromWidth, float toWidth);

    platform::tween::SequencePtr sequence_;
};

}  // namespace core::ui
