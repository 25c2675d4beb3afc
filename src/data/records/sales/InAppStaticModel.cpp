/*
 * Supplies the JSON unit that the header's SALON_JSON_RECORD_IN_OWN_UNIT line announces for
 * InAppStaticModel.
 */
#include "data/records/sales/InAppStaticModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::records::sales::InAppStaticModel);
