/*
 * Gives InBoxModel's JSON record and document code, announced in its header, one place to compile.
 */
#include "data/records/inbox/InBoxModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::records::inbox::InBoxModel);
SALON_JSON_DOCUMENT_UNIT(data::records::inbox::InBoxModel);
