#pragma once

#include "core/json/IJsonCreationConverter.h"

namespace core::json {

// Base of the concrete creation converters: they implement Create only.
template <class T>
class JsonCreationConverter : public IJsonCreationConverter<T> {
  public:
    std::shared_ptr<T> Create(std::type_index objectType, const Json& jObject) override = 0;
};

}  // namespace core::json
