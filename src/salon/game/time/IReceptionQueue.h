#pragma once

#include "salon/rules/zones/ZoneEnums.h"

namespace salon::game::time {

// The reception zone of one work area as the reception service drives it: its queue opens and closes.
// The salon's reception controller stands behind it (ReceptionControllerQueue).
class IReceptionQueue {
  public:
    virtual ~IReceptionQueue() = default;
    [[nodiscard]] virtual rules::eWorkAreaType WorkAreaType() const = 0;
    // The reception's own built test.
    [[nodiscard]] virtual bool IsBuilt() const = 0;
    virtual void OpenQueue() = 0;
    virtual void CloseQueue() = 0;
};

// Every client of the clients system, for one state-machine event; clients without a machine are skipped.
class IClientMachines {
  public:
    virtual ~IClientMachines() = default;
    virtual void SendToEveryClient(const char* fsmEvent) = 0;
};

}  // namespace salon::game::time
