#pragma once

#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"

namespace core::ui {

// A button that keeps clicking while held, faster and faster: the first click on the press, the second
// `_secondClickDelay` later, then every `_startClicksDelay` shrinking linearly to `_finalClicksDelay`
// over `_clicksForFinalDelay` clicks. Nothing clicks on release.
class ButtonRepeatable : public platform::Cloneable<ButtonRepeatable, ButtonBase> {
  public:
    float _secondClickDelay = 0.5f;
    float _startClicksDelay = 0.2f;
    float _finalClicksDelay = 0.05f;
    int _clicksForFinalDelay = 25;
    // The click effect and sound come at most this often.
    float _clickFxMinDelay = 0.07f;

    int ClicksCount = 0;

    float clickDelay() const { return _clickDelay; }
    static constexpr std::string_view kTypeName = "ButtonRepeatable";
    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_secondClickDelay", _secondClickDelay);
        v("_startClicksDelay", _startClicksDelay);
        v("_finalClicksDelay", _finalClicksDelay);
        v("_clicksForFinalDelay", _clicksForFinalDelay);
        v("_clickFxMinDelay", _clickFxMinDelay);
    }

  protected:
    void StartClick() override;
    void ReleaseClick() override;
    void ShowClickAnimation() override;
    void Update() override;

  private:
    float _clickDelay = 0.2f;
    float _timeLastClickFx = 0;
};

}  // namespace core::ui
