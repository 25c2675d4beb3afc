#include "data/records/friends/FriendModel.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(data::records::friends::FriendModel);
