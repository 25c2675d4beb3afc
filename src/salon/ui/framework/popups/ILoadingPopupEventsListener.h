#pragma once

namespace salon::ui::framework {

// The loading popup asks nothing of its controller; the interface lets the view receive it by injection.
class ILoadingPopupEventsListener {
  public:
    virtual ~ILoadingPopupEventsListener() = default;
};

}  // namespace salon::ui::framework
