#pragma once

#include "data/records/templates/BuildingStaticModel.h"

namespace framework_extras::buildings {

// The engine works on the game data's own record, so a record read from the game data drives it unchanged.
using BuildingStaticModel = data::records::templates::BuildingStaticModel;

}  // namespace framework_extras::buildings
