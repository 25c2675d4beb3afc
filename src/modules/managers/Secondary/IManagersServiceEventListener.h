/*
 * Callback interface for hearing that a manager was hired; the call carries no details.
 */
#pragma once

namespace modules::managers::Secondary {

class IManagersServiceEventListener {
  public:
    virtual ~IManagersServiceEventListener() = default;
    virtual void OnManagerHired() = 0;
};

}  // namespace modules::managers::Secondary
