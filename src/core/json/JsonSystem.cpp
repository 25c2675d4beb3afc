/*
 * Wires the service's context to its own type registry and, when a creator is given, registers
 * that creator's types before moving it into the context.
 */
#include "core/json/JsonSystem.h"

#include "platform/log/Log.h"

namespace core::json {

JsonSystem::JsonSystem(std::shared_ptr<IJsonCreationConverterBase> clanMemberCreator) {
    // A raw pointer to a sibling member: a copied service's context would still point at the first
    // one's registry.
    context_.types = &types_;
    if (clanMemberCreator) {
        clanMemberCreator->RegisterCreatedTypes(types_);
        context_.creators.push_back(std::move(clanMemberCreator));
    } else {
        platform::Log::Error("JsonSystem: built without the clan member creation converter");
    }
}

}  // namespace core::json
