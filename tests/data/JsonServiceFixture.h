#pragma once

// A JSON service for data tests. The service needs a creation converter; these records have no member it
// would claim.

#include <memory>
#include <typeindex>

#include "core/json/JsonSystem.h"

namespace datatest {

struct Unclaimed {
    virtual ~Unclaimed() = default;
    template <class V>
    void Describe(V&) {}
};

class UnclaimedCreator : public core::json::IJsonCreationConverter<Unclaimed> {
  public:
    std::shared_ptr<Unclaimed> Create(std::type_index, const core::json::Json&) override {
        return std::make_shared<Unclaimed>();
    }
};

inline std::shared_ptr<core::json::JsonSystem> MakeJsonSystem() {
    return std::make_shared<core::json::JsonSystem>(std::make_shared<UnclaimedCreator>());
}

}  // namespace datatest
