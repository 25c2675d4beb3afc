#pragma once

#include <functional>
#include <memory>

#include "core/json/JsonCreationConverter.h"
#include "core/json/JsonTypeRegistry.h"
#include "framework_extras/clans/IClanMember.h"

namespace framework_extras::clans {

// Makes every member declared as IClanMember from the clan-member factory; the JSON service then populates
// it. The service registers ClanMember, the factory's product, when it is built with this converter.
class ClanMemberJsonCreationConverter final : public core::json::JsonCreationConverter<IClanMember> {
  public:
    using Factory = std::function<std::shared_ptr<IClanMember>()>;

    explicit ClanMemberJsonCreationConverter(Factory clanMemberFactory);

    // Ignores both arguments.
    std::shared_ptr<IClanMember> Create(std::type_index objectType, const core::json::Json& jObject) override;

    static void RegisterTypes(core::json::JsonTypeRegistry& registry);
    void RegisterCreatedTypes(core::json::JsonTypeRegistry& registry) override { RegisterTypes(registry); }

  private:
    Factory clanMemberFactory_;
};

}  // namespace framework_extras::clans
