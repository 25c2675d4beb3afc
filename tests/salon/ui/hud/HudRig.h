/*
 * Supplies header and badge tests with an engine, a dependency container and helpers that build
 * widgets on game objects. The constructor binds what the widgets share, localization and sprites;
 * a test then adds the services its widget needs and calls Widget, which creates and injects in
 * one go. Bindings therefore have to be in place before that call. Child creates a component
 * without injecting it.
 */
#pragma once

// The top bar's widgets on objects of a headless engine, injected from a container with the game's
// localisation tables (English) and an asset chain that has every sprite asked for.

#include <filesystem>
#include <memory>
#include <string>

#include "core/assets/IAssetProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/currency/ICurrencyService.h"

namespace hudtest {

struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        // The sprite is made from the name requested, so a test can check the choice of picture by
        // name.
        return std::make_shared<platform::Sprite>(name);
    }
};

// The amounts the counters read.
struct Wallet : salon::rules::ICurrencyService {
    // Tests set these amounts directly. The calls that add or spend do nothing and the
    // affordability checks answer false, so an amount changes only when a test writes it.
    double money = 0;
    int gems = 0;
    int reputation = 0;
    double MoneyAmount() const override { return money; }
    int GemsAmount() const override { return gems; }
    int ReputationAmount() const override { return reputation; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double, const std::string&, salon::rules::eCurrencyConcept) override {}
    void SpendMoney(double, const std::string&, salon::rules::eCurrencyConcept) override {}
    bool CanAffordMoneyPrice(double) const override { return false; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return false; }
    void AddReputation(int, const std::string&, salon::rules::eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return false; }
    void Save() override {}
    void Load() override {}
};

struct HudRig {
    // Declared first and so destroyed last, after the container and the tables.
    platform::Engine engine;
    platform::DiContainer container;
    // Loaded and switched to English in the initializer, so the tables are ready when the
    // constructor body binds them.
    std::shared_ptr<platform::Localization> localization = [] {
        auto tables = std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) /
                                                               "localization");
        (void)tables->SwitchLanguage(platform::LanguageCode::EN);
        return tables;
    }();

    HudRig() {
        container.Bind<platform::Localization>().FromInstance(localization);
        container.Bind<core::assets::IAssetProvider>().FromInstance(
            std::shared_ptr<core::assets::IAssetProvider>(std::make_shared<Sprites>()));
    }

    // A component on a child of `parent`.
    template <class T>
    platform::Ref<T> Child(const platform::Ref<platform::GameObject>& parent, const std::string& name) {
        // Not injected: a child that needs services must be passed to the container by the caller.
        return engine.world().CreateGameObject(name, parent)->template AddComponent<T>();
    }

    // The widget on an object of its own, injected.
    template <class T>
    platform::Ref<T> Widget(const std::string& name) {
        auto widget = engine.world().CreateGameObject(name)->template AddComponent<T>();
        // Injection happens here, before the caller can set any field of the widget, so Initialize
        // is left to the caller.
        container.Inject(widget);
        return widget;
    }
};

}  // namespace hudtest
