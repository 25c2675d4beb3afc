#pragma once

namespace services::support {

// What a customer-support provider implements.
class IHelpProviderService {
  public:
    virtual ~IHelpProviderService() = default;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

}  // namespace services::support
