#pragma once

#include "services/support/IHelpProviderService.h"

namespace services::support {

// A provider for builds without a support desk; the installer does not bind it. Both operations throw
// std::logic_error ("not implemented").
class DummyProviderService : public IHelpProviderService {
  public:
    void ShowConversation() override;
    void ShowFAQS() override;
};

}  // namespace services::support
