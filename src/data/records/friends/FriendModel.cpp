/*
 * Gives FriendModel's JSON record and document code, announced in its header, one place to
 * compile.
 */
#include "data/records/friends/FriendModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::records::friends::FriendModel);
SALON_JSON_DOCUMENT_UNIT(data::records::friends::FriendModel);
