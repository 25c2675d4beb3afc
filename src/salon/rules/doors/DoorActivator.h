#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"

namespace salon::rules {

// On a person: whether the person opens the doors it walks through.
class DoorActivator : public platform::Cloneable<DoorActivator> {
  public:
    bool canActivateDoors = false;

    static constexpr std::string_view kTypeName = "DoorActivator";
    template <class V>
    void Describe(V& v) {
        v("canActivateDoors", canActivateDoors);
    }
};

}  // namespace salon::rules
