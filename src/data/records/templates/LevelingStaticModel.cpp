/*
 * Gives the levelling curve record's JSON code its own translation unit.
 */
#include "data/records/templates/LevelingStaticModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::records::templates::LevelingStaticModel);
