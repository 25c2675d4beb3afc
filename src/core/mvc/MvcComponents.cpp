/*
 * Registers the pool and controller components under their scene type names, together with the
 * functions that fill them from JSON fields. Each configure function reads its fields through
 * Field and turns references into live objects through the resolver. A field that is absent or
 * null leaves the component's default untouched, and one of the wrong kind is logged and skipped,
 * so a bad value does not stop the remaining fields from loading.
 */
#include "core/mvc/MvcComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/mvc/DIControllerInstaller.h"
#include "core/mvc/GenericPooledController.h"
#include "core/mvc/PooledByTypeController.h"
#include "core/pools/ObjectPool.h"
#include "platform/log/Log.h"
#include "platform/scenes/ReferenceResolver.h"

namespace core::mvc {
namespace {

using Json = nlohmann::ordered_json;

// Returns null for a missing key, a JSON null, or a node that is not an object, so callers need
// one test for all three. The pointer refers into `fields` and is valid only as long as that JSON
// is.
const Json* Field(const Json& fields, const char* key) {
    if (!fields.is_object()) return nullptr;
    const auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

void Wrong(const std::string& owner, const char* key, const char* kind) {
    platform::Log::Error("#Scene# " + owner + ": \"" + key + "\" is not " + kind);
}

void ConfigurePool(pools::ObjectPool& pool, const Json& fields, const platform::ReferenceResolver& resolver) {
    const std::string owner = "ObjectPool " + pool.name();
    if (const Json* position = Field(fields, "pooledPosition")) {
        // The size test has to come before the indexing, because operator[] on a const JSON array
        // does not check bounds. [1, 2] is therefore reported, not read past its end.
        if (position->is_array() && position->size() == 3 && (*position)[0].is_number() &&
            (*position)[1].is_number() && (*position)[2].is_number()) {
            pool.pooledPosition = {(*position)[0].get<float>(), (*position)[1].get<float>(),
                                   (*position)[2].get<float>()};
        } else {
            Wrong(owner, "pooledPosition", "[x, y, z]");
        }
    }
    if (const Json* count = Field(fields, "initialElements")) {
        // Accepts 5 but not 5.0, which the JSON library stores as a floating-point number.
        if (count->is_number_integer()) {
            pool.initialElements = count->get<int>();
        } else {
            Wrong(owner, "initialElements", "an integer");
        }
    }
    if (const Json* reparent = Field(fields, "reparentOnFree")) {
        if (reparent->is_boolean()) {
            pool.reparentOnFree = reparent->get<bool>();
        } else {
            Wrong(owner, "reparentOnFree", "a bool");
        }
    }
    if (const Json* parent = Field(fields, "pooledParent"))
        pool.pooledParent = resolver.ResolveObject(*parent);
    if (const Json* blueprint = Field(fields, "blueprint"))
        pool.blueprint = resolver.ResolveObject(*blueprint);
    if (const Json* elements = Field(fields, "pooledElements")) {
        if (elements->is_array()) {
            for (const auto& reference : *elements) {
                // References that resolve to nothing are left out: of three entries with one
                // unresolved, two are added. They are appended after any elements already in the
                // pool.
                if (auto object = resolver.ResolveObject(reference))
                    pool.pooledElements.emplace_back(object, false);
            }
        } else {
            Wrong(owner, "pooledElements", "an array of references");
        }
    }
}

void ConfigureByType(PooledByTypeController& controller, const Json& fields,
                     const platform::ReferenceResolver& resolver) {
    const Json* pools = Field(fields, "Pools");
    if (!pools) return;
    const auto wrongPools = [&] {
        Wrong("PooledByTypeController " + controller.name(), "Pools", "an array of {Type, Pool}");
    };
    if (!pools->is_array()) {
        wrongPools();
        return;
    }
    // Rows keep their JSON order, which matters because FindPool takes the first row of a type. A
    // row without a string Type is reported and skipped, and the later ones are still read.
    for (const auto& node : *pools) {
        const Json* type = Field(node, "Type");
        if (!type || !type->is_string()) {
            wrongPools();
            continue;
        }
        const Json* pool = Field(node, "Pool");
        // A row without a Pool is kept with a null reference. FindPool then still matches its
        // type, without a warning, and Show returns an empty handle.
        controller.Pools.push_back(
            {type->get<std::string>(), pool ? resolver.Resolve<GenericPooledController>(*pool) : nullptr});
    }
}

}  // namespace

void RegisterMvcComponents(platform::ComponentRegistry& registry) {
    registry.Register<pools::ObjectPool>("ObjectPool", ConfigurePool);
    // Has no configure function: its pool comes from its own object in Initialize, not from scene
    // fields.
    registry.Register<GenericPooledController>("GenericPooledController");
    registry.Register<PooledByTypeController>("PooledByTypeController", ConfigureByType);
    registry.Register<DIControllerInstaller>(
        "DIControllerInstaller", [](DIControllerInstaller& installer, const Json& fields,
                                    const platform::ReferenceResolver& resolver) {
            if (const Json* reference = Field(fields, "pooledByTypeController")) {
                installer.pooledByTypeController = resolver.Resolve<PooledByTypeController>(*reference);
            }
        });
}

}  // namespace core::mvc
