#include "salon/game/root/VeskoGameDynamicModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(salon::game::VeskoGameDynamicModel);
