#pragma once

namespace services::support {

// What the menus call to open customer support.
class IHelpSystem {
  public:
    virtual ~IHelpSystem() = default;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

}  // namespace services::support
