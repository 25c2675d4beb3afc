#pragma once

// A ServerLayerRig with the JSON document class, for the tests that read what was sent
// (ServerLayerRig::ParametersSentTo).

#include "core/json/Json.h"
#include "data/ServerLayerRig.h"
