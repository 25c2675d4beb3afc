#pragma once

#include <memory>

namespace data::server {

class CallBase;

// Builds fresh, fully injected calls of one class.
class ICallCreator {
  public:
    virtual ~ICallCreator() = default;
    [[nodiscard]] virtual std::shared_ptr<CallBase> CreateCall() = 0;
};

}  // namespace data::server
