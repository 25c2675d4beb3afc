/*
 * Keeps floats and vectors in two maps served by one shared pair of templates, so both kinds treat
 * new and unknown names alike.
 */
#include "platform/rendering/ShaderGlobals.h"

namespace platform::rendering {

namespace {

template <class Map, class Value>
void Set(Map& map, std::string_view name, Value value) {
    // The maps compare with std::less<>, so this lookup needs no std::string; one is built only
    // when a name is first set.
    const auto it = map.find(name);
    if (it != map.end())
        it->second = value;
    else
        map.emplace(std::string(name), value);
}

template <class Map>
auto Get(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    // Value-initialised, so a float reads as 0; the miss inserts nothing, so HasGlobalFloat stays
    // false.
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void ShaderGlobals::SetGlobalFloat(std::string_view name, float value) { Set(floats_, name, value); }

void ShaderGlobals::SetGlobalVector(std::string_view name, Vector4 value) { Set(vectors_, name, value); }

float ShaderGlobals::GetGlobalFloat(std::string_view name) const { return Get(floats_, name); }

Vector4 ShaderGlobals::GetGlobalVector(std::string_view name) const { return Get(vectors_, name); }

bool ShaderGlobals::HasGlobalFloat(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

bool ShaderGlobals::HasGlobalVector(std::string_view name) const {
    return vectors_.find(name) != vectors_.end();
}

}  // namespace platform::rendering
