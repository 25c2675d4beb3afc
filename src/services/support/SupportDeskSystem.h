/*
 * Keeps the menus independent of the concrete support provider by forwarding each request to the
 * one it was given. With a null provider requests do nothing.
 */
#pragma once

#include <memory>

#include "services/support/IHelpProviderService.h"
#include "services/support/IHelpSystem.h"

namespace services::support {

// Forwards the menus' requests to the bound support provider.
class SupportDeskSystem : public IHelpSystem {
  public:
    // Shares ownership, so the provider lives at least as long as this object.
    explicit SupportDeskSystem(std::shared_ptr<IHelpProviderService> provider)
        : provider_(std::move(provider)) {}

    void ShowConversation() override {
        if (provider_) provider_->ShowConversation();
    }
    void ShowFAQS() override {
        if (provider_) provider_->ShowFAQS();
    }

  private:
    std::shared_ptr<IHelpProviderService> provider_;
};

}  // namespace services::support
