#pragma once

// Whole-document reading and writing of the module records the tests round-trip, compiled once in
// ModuleRecordsJson.cpp: a test that only reads or writes these includes IJsonSystem.h, not the JSON library.

#include "core/json/JsonDocumentUnit.h"
#include "modules/bonus/BonusStaticModel.h"
#include "modules/city/CityPersistentModel.h"
#include "modules/city/CityStaticModel.h"
#include "modules/currency/CurrencySaveModel.h"
#include "modules/statistics/StatisticsSaveModel.h"
#include "modules/timedjobs/TimedJobSaveModel.h"
#include "modules/tutorials/TutorialsPersistentData.h"
#include "modules/zones/ZoneSaveModel.h"
#include "modules/zones/ZoneStaticModel.h"

SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::bonus::BonusStaticModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::city::CityPersistentModel<>);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::city::CityStaticModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::currency::CurrencySaveModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::statistics::StatisticsSaveModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::timedjobs::TimedJobSaveModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::tutorials::TutorialsPersistentData);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::zones::ZoneSaveModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::zones::ZoneStaticModel);
