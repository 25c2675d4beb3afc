#pragma once

#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"

namespace salon::game::select {

// The two switches with which tutorials turn zone taps off; both off at start.
class VeskoSelectTutorialHelperService final : public rules::Secondary::IVeskoSelectTutorialHelperService {
  public:
    [[nodiscard]] bool IsLongTapLocked() const override { return longTapLocked_; }
    [[nodiscard]] bool IsSimpleTapLocked() const override { return simpleTapLocked_; }
    void SetLongTapLock(bool value) override { longTapLocked_ = value; }
    void SetSimpleTapLock(bool value) override { simpleTapLocked_ = value; }

  private:
    bool longTapLocked_ = false;
    bool simpleTapLocked_ = false;
};

}  // namespace salon::game::select
