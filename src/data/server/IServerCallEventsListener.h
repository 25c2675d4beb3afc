#pragma once

namespace data::server {

class CallBase;

// Optional hook told of every call's start and finish; nothing binds one by default.
class IServerCallEventsListener {
  public:
    virtual ~IServerCallEventsListener() = default;
    virtual void OnServerCallStart(CallBase& call) = 0;
    virtual void OnServerCallFinished(CallBase& call, bool success) = 0;
};

}  // namespace data::server
