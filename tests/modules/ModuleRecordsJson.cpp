/*
 * Expands the document reading and writing for each record declared in the header, so the JSON
 * library is compiled here once; a record listed there needs its matching line here.
 */
#include "modules/ModuleRecordsJson.h"

#include "core/json/IJsonSystemJson.h"

SALON_JSON_DOCUMENT_UNIT(modules::bonus::BonusStaticModel);
SALON_JSON_DOCUMENT_UNIT(modules::city::CityPersistentModel<>);
SALON_JSON_DOCUMENT_UNIT(modules::city::CityStaticModel);
SALON_JSON_DOCUMENT_UNIT(modules::currency::CurrencySaveModel);
SALON_JSON_DOCUMENT_UNIT(modules::statistics::StatisticsSaveModel);
SALON_JSON_DOCUMENT_UNIT(modules::timedjobs::TimedJobSaveModel);
SALON_JSON_DOCUMENT_UNIT(modules::tutorials::TutorialsPersistentData);
SALON_JSON_DOCUMENT_UNIT(modules::zones::ZoneSaveModel);
SALON_JSON_DOCUMENT_UNIT(modules::zones::ZoneStaticModel);
