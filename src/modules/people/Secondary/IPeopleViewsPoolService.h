#pragma once

#include <string>

#include "modules/people/Secondary/IPeopleView.h"
#include "platform/objects/Ref.h"

namespace modules::people::Secondary {

// Hands out person views. Spawn gives a view no other person holds, active in the scene; Despawn takes
// back a view it handed out and ignores anything else.
class IPeopleViewsPoolService {
  public:
    virtual ~IPeopleViewsPoolService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual platform::Ref<IPeopleView> Spawn(const std::string& peopleType) = 0;
    virtual void Despawn(const platform::Ref<IPeopleView>& view) = 0;
};

}  // namespace modules::people::Secondary
