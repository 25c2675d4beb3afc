#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "core/json/JsonFwd.h"

namespace core::json {

class JsonTypeRegistry;

// The type-erased face of a creation converter, as the JSON service holds it.
class IJsonCreationConverterBase {
  public:
    virtual ~IJsonCreationConverterBase() = default;
    // The declared member type whose objects this converter creates.
    virtual std::type_index ClaimedType() const = 0;
    // A shared_ptr<ClaimedType> held as void.
    virtual std::shared_ptr<void> CreateErased(std::type_index objectType, const Json& jObject) = 0;
    // Registers the record types Create may return, so that the service can populate and write them; the
    // service calls it once, when it is built with this converter.
    virtual void RegisterCreatedTypes(JsonTypeRegistry&) {}
};

// Creates the object that a member declared as T is read into; the service then populates it from the same
// JSON object. It claims members declared exactly as std::shared_ptr<T>. The runtime type of what Create
// returns must be T's own description or a type registered with the service.
template <class T>
class IJsonCreationConverter : public IJsonCreationConverterBase {
  public:
    virtual IJsonCreationConverterBase& Converter() { return *this; }
    virtual std::shared_ptr<T> Create(std::type_index objectType, const Json& jObject) = 0;

    std::type_index ClaimedType() const final { return typeid(T); }
    std::shared_ptr<void> CreateErased(std::type_index objectType, const Json& jObject) final {
        return Create(objectType, jObject);
    }
};

}  // namespace core::json
