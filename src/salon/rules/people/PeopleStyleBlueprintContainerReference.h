#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "salon/rules/styles/StyleEnums.h"

namespace salon::rules {

// Inside a person's visual template: the object under which the hair or beard of its type is shown.
class PeopleStyleBlueprintContainerReference
    : public platform::Cloneable<PeopleStyleBlueprintContainerReference> {
  public:
    eStyleType type = eStyleType::Hair;

    static constexpr std::string_view kTypeName = "PeopleStyleBlueprintContainerReference";
    template <class V>
    void Describe(V& v) {
        v("type", type);
    }
};

}  // namespace salon::rules
