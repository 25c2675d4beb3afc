/*
 * Holds the JSON record code for the card state.
 */
#include "modules/cards/CardDynamicModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(modules::cards::CardDynamicModel);
