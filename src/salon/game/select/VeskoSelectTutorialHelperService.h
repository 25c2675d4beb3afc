#pragma once

#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"

namespace salon::game::select {

// The two switches with which tutorials turn zone taps off; both off at start.
class VeskoSelectTutorialHelperService final : public rules::Secondary::IVeskoSelectTutorialHelperService {
  public:
    [[nodiscard]] bool IsLongTapLocked() const override { return _longTapLocked; }
    [[nodiscard]] bool IsSimpleTapLocked() const override { return _simpleTapLocked; }
    void SetLongTapLock(bool value) override { _longTapLocked = value; }
    void SetSimpleTapLock(bool value) override { _simpleTapLocked = value; }

  private:
    bool _longTapLocked = false;
    bool _simpleTapLocked = false;
};

}  // namespace salon::game::select
