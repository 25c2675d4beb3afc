/*
 * Adds the people and style components of the salon rules to the registry. A new scene component
 * of the rules needs its own line here.
 */
#include "salon/rules/RulesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/VeskoPeopleFX.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"
#include "salon/rules/styles/StyleInteriorMaterialChanger.h"

namespace salon::rules {

void RegisterRulesComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoPeopleView>();
    registry.Register<VeskoPeopleFX>();
    // ClientActorController searches an actor's scene object for this type to bind its styles.
    registry.Register<PeopleStyleBlueprintContainerReference>();
    registry.Register<StyleColorMaterialChanger>();
    registry.Register<StyleInteriorMaterialChanger>();
}

}  // namespace salon::rules
