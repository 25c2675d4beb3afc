#pragma once

#include <memory>

namespace data::server {

class CallBase;

// The only sender of server calls.
class IWebCallEngine {
  public:
    virtual ~IWebCallEngine() = default;
    // Gives the call its attempts and queues it (or, for PRIORITY_NOW, starts it at once).
    virtual void AddNewCall(std::shared_ptr<CallBase> call) = 0;
    // (Re)starts the send loop.
    virtual void InitEngine() = 0;
    // Drops every queued and in-flight call without a callback, then accepts calls again.
    virtual void Stop() = 0;
};

}  // namespace data::server
