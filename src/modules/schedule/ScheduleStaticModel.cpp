/*
 * Gives the schedule record's JSON support its own source file.
 */
#include "modules/schedule/ScheduleStaticModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(modules::schedule::ScheduleStaticModel);
