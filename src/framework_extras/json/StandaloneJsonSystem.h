#pragma once

#include "core/json/IJsonSystem.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonTypeRegistry.h"

namespace framework_extras::json {

// The JSON service without converters or registered types, for the self-contained engines of this layer
// (the building engine, the gacha roller): they read and write plain records only, and are built without
// a container to hand them the application's service.
class StandaloneJsonSystem final : public core::json::IJsonSystem {
  public:
    StandaloneJsonSystem() { context_.types = &types_; }
    StandaloneJsonSystem(const StandaloneJsonSystem&) = delete;
    StandaloneJsonSystem& operator=(const StandaloneJsonSystem&) = delete;

    const core::json::JsonContext& Context() const override { return context_; }
    core::json::JsonTypeRegistry& Types() override { return types_; }

  private:
    core::json::JsonTypeRegistry types_;
    core::json::JsonContext context_;
};

}  // namespace framework_extras::json
