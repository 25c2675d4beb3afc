#pragma once

#include <memory>

#include "platform/objects/Described.h"

namespace platform {

// Gives a described component type its Clone hook from its copy constructor:
//     class Spinner : public Cloneable<Spinner> { ... };
//     class Special : public Cloneable<Special, Spinner> { ... };   // deriving from another component
template <typename Derived, typename Base = Component>
class Cloneable : public Described<Derived, Base> {
  public:
    using Described<Derived, Base>::Described;

    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
