#include "data/gamedata/TemplateGameDynamicModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::gamedata::TemplateGameDynamicModel);
