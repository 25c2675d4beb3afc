/*
 * Expands the JSON record unit for the city model, with the JSON reader and writer included.
 */
#include "salon/rules/city/VeskoCityStaticModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(salon::rules::VeskoCityStaticModel);
