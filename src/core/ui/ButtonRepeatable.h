#pragma once

#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"

namespace core::ui {

// A button that keeps clicking while held, faster and faster: the first click on the press, the second
// `secondClickDelay_` later, then every `startClicksDelay_` shrinking linearly to `finalClicksDelay_`
// over `clicksForFinalDelay_` clicks. Nothing clicks on release.
class ButtonRepeatable : public platform::Cloneable<ButtonRepeatable, ButtonBase> {
  public:
    float secondClickDelay_ = 0.5f;
    float startClicksDelay_ = 0.2f;
    float finalClicksDelay_ = 0.05f;
    int clicksForFinalDelay_ = 25;
    // The click effect and sound come at most this often.
    float clickFxMinDelay_ = 0.07f;

    int ClicksCount = 0;

    float clickDelay() const { return clickDelay_; }
    static constexpr std::string_view kTypeName = "ButtonRepeatable";
    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_secondClickDelay", secondClickDelay_);
        v("_startClicksDelay", startClicksDelay_);
        v("_finalClicksDelay", finalClicksDelay_);
        v("_clicksForFinalDelay", clicksForFinalDelay_);
        v("_clickFxMinDelay", clickFxMinDelay_);
    }

  protected:
    void StartClick() override;
    void ReleaseClick() override;
    void ShowClickAnimation() override;
    void Update() override;

  private:
    float clickDelay_ = 0.2f;
    float timeLastClickFx_ = 0;
};

}  // namespace core::ui
