/*
 * Stands in as a support provider whose operations throw, so a caller must not expect a silent
 * no-op.
 */
#include "services/support/DummyProviderService.h"

#include <stdexcept>

namespace services::support {

void DummyProviderService::ShowConversation() {
    throw std::logic_error("DummyProviderService::ShowConversation is not implemented");
}

void DummyProviderService::ShowFAQS() {
    throw std::logic_error("DummyProviderService::ShowFAQS is not implemented");
}

}  // namespace services::support
