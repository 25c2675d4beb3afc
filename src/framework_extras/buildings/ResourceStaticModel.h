#pragma once

#include "data/records/templates/ResourceStaticModel.h"

namespace framework_extras::buildings {

// The engine works on the game data's own record, so a record read from the game data drives it unchanged.
using ResourceStaticModel = data::records::templates::ResourceStaticModel;

}  // namespace framework_extras::buildings
