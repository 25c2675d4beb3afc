/*
 * Compiles the JSON reading and writing of VeskoGameDynamicModel in one place.
 */
#include "salon/game/root/VeskoGameDynamicModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "data/gamedata/ReplyTablesJson.h"

SALON_JSON_RECORD_UNIT(salon::game::VeskoGameDynamicModel);
