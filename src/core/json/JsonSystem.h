#pragma once

#include <memory>

#include "core/json/IJsonCreationConverter.h"
#include "core/json/IJsonSystem.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonTypeRegistry.h"

namespace core::json {

// The JSON service. Its settings are built once here: the converters (rules array, Unix dates, vectors,
// observables) are fixed by the member kinds, type tags are written where a member holds a type other than
// its declared one, and the creation converter handed in (the clan member's) is asked last, for members
// declared as its type.
class JsonSystem final : public IJsonSystem {
  public:
    // `clanMemberCreator` is required; without it the service logs an error and members of that type are
    // read as ordinary records.
    explicit JsonSystem(std::shared_ptr<IJsonCreationConverterBase> clanMemberCreator);
    JsonSystem(const JsonSystem&) = delete;
    JsonSystem& operator=(const JsonSystem&) = delete;

    const JsonContext& Context() const override { return context_; }
    JsonTypeRegistry& Types() override { return types_; }

  private:
    JsonTypeRegistry types_;
    JsonContext context_;
};

}  // namespace core::json
