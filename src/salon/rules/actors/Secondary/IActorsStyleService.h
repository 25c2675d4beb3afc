#pragma once

#include <memory>

#include "salon/rules/styles/StyleEnums.h"

namespace salon::rules {
class StyleController;
}

namespace salon::rules::Secondary {

// The styles a client actor wears (the game implements it).
class IActorsStyleService {
  public:
    virtual ~IActorsStyleService() = default;
    // The first style of the type whose template index is `blueprintIndex`, else a random one of the type.
    virtual std::shared_ptr<StyleController> GetStyle(eStyleType type, int blueprintIndex) = 0;
    // A uniformly drawn style of the type; none when the type has none.
    virtual std::shared_ptr<StyleController> GetRandomStyle(eStyleType type) = 0;
};

}  // namespace salon::rules::Secondary
