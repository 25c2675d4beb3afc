#pragma once

namespace salon::ui::framework {

// A screen's controller as the UI system starts and ends it, whatever its view.
class IMenuController {
  public:
    virtual ~IMenuController() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace salon::ui::framework
