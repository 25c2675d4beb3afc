#pragma once

namespace salon::rules::Secondary {

// The tutorials' switches for the two kinds of press.
class IVeskoSelectTutorialHelperService {
  public:
    virtual ~IVeskoSelectTutorialHelperService() = default;
    [[nodiscard]] virtual bool IsLongTapLocked() const = 0;
    [[nodiscard]] virtual bool IsSimpleTapLocked() const = 0;
    virtual void SetLongTapLock(bool value) = 0;
    virtual void SetSimpleTapLock(bool value) = 0;
};

}  // namespace salon::rules::Secondary
