#include "data/gamedata/TemplateGameStaticModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::gamedata::TemplateGameStaticModel);
