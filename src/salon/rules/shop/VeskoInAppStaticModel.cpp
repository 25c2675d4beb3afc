/*
 * Pairs with the header's two IN_OWN_UNIT macros: the type's JSON record and document units live
 * here.
 */
#include "salon/rules/shop/VeskoInAppStaticModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(salon::rules::VeskoInAppStaticModel);
SALON_JSON_DOCUMENT_UNIT(salon::rules::VeskoInAppStaticModel);
