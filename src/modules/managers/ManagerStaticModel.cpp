/*
 * Pairs with the SALON_JSON_RECORD_IN_OWN_UNIT line closing ManagerStaticModel's header.
 */
#include "modules/managers/ManagerStaticModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(modules::managers::ManagerStaticModel);
