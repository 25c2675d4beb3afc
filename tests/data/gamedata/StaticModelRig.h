/*
 * Wires a model to its services so that a test can load tables into it and then look at the model,
 * the captured analytics and the stored preferences. Tables go in through Read, or a test hands
 * target to the model's own loading calls.
 */
#pragma once

// A static game-data model with its services, for the static-data tests.

#include <memory>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "data/JsonServiceFixture.h"
#include "data/gamedata/GameDataTarget.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/CallSecuritySigner.h"
#include "platform/prefs/MemoryPreferences.h"

namespace datatest {

template <class Model = data::gamedata::TemplateGameStaticModel>
struct StaticModelRig {
    std::shared_ptr<core::json::JsonSystem> json = MakeJsonSystem();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Members are initialised in the order they are declared, so model must stand above document,
    // and document above target.
    data::gamedata::GameDataDocument<Model> document{model};
    data::gamedata::GameDataTarget<data::gamedata::GameDataDocument<Model>> target{document};

    StaticModelRig() {
        // The second service is left null, so tests on this rig run without it.
        model->UseServices(
            {json, nullptr, std::make_shared<data::server::CallSecuritySigner>(), analytics, preferences});
    }

    // Reads {"gameData": tables} into the model.
    bool Read(const std::string& tables) { return model->Set(target, R"({"gameData":)" + tables + "}"); }
};

}  // namespace datatest
