/*
 * Supplies the JSON service with clan members made by the injected factory, and registers
 * ClanMember as the concrete type behind IClanMember.
 */
#include "framework_extras/clans/ClanMemberJsonCreationConverter.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "framework_extras/clans/ClanMember.h"

namespace framework_extras::clans {

ClanMemberJsonCreationConverter::ClanMemberJsonCreationConverter(Factory clanMemberFactory)
    : clanMemberFactory_(std::move(clanMemberFactory)) {}

std::shared_ptr<IClanMember> ClanMemberJsonCreationConverter::Create(std::type_index,
                                                                     const core::json::Json&) {
    // Calling an empty std::function would throw std::bad_function_call, so a converter built
    // without a factory yields null instead.
    return clanMemberFactory_ ? clanMemberFactory_() : nullptr;
}

void ClanMemberJsonCreationConverter::RegisterTypes(core::json::JsonTypeRegistry& registry) {
    registry.Register<ClanMember, IClanMember>("framework_extras.clans.ClanMember, salon_framework_extras");
}

}  // namespace framework_extras::clans
