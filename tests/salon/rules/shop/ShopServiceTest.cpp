/*
 * Checks that the shop service turns a record id into a sku through the static data and then asks
 * the store about that sku, while availability comes straight from its own port. ShopRig joins a
 * fake store, a fake availability port and three records, and the tests change the fakes after the
 * service is built to see its answers follow. Another test builds the service through the
 * installer over the same fakes, and the last one reads the purchase record from JSON.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/shop/ShopService.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"
#include "salon/rules/wiring/ShopModuleInstaller.h"
#include "services/purchases/INativeInAppSystem.h"

namespace salon::rules {
namespace {

using services::purchases::NativeInApp;

// A store that loaded some products and remembers which skus were bought.
struct Store : services::purchases::INativeInAppSystem {
    std::shared_ptr<const services::purchases::InAppSettings> settings() const override { return nullptr; }
    const std::map<std::string, NativeInApp>& nativeInApps() const override { return products; }
    const std::map<std::string, std::shared_ptr<services::purchases::INativeSubscription>>&
    nativeSubcriptions() const override {
        return subscriptions;
    }
    // Answers true even though some skus have no product. A product that did not load is shown by
    // its absence from products, not by this flag.
    bool areNativeInAppsLoaded() const override { return true; }
    services::purchases::PURCHASE_RESULT lastPurchaseResult() const override { return {}; }
    const std::string& receipt() const override { return empty; }
    const std::string& signature() const override { return empty; }
    bool isTestAccount() const override { return false; }
    const std::vector<std::string>& Skus() const override { return skus; }
    void Initialize() override {}
    void RequestInAppsData() override {}
    void Purchase(const std::string&, services::purchases::OnPurchase) override {}
    // Looks at bought and not at products, so a sku can count as purchased without being loaded.
    bool HasPurchased(const std::string& sku) override { return bought.contains(sku); }
    void SetUnclaimedDeliveryHandler(services::purchases::OnUnclaimedDelivery) override {}
    void ConfirmDelivery(const std::string&) override {}

    std::map<std::string, NativeInApp> products;
    std::map<std::string, std::shared_ptr<services::purchases::INativeSubscription>> subscriptions;
    std::vector<std::string> skus;
    std::set<std::string> bought;
    std::string empty;
};

// Holds record ids, not skus, and does not check that a record exists, so a test can offer an id
// the static data lacks.
struct Availability : IShopItemAvailabilityService {
    bool ArePacksAvailables() const override { return true; }
    bool IsAvailable(const std::string& staticId) const override { return available.contains(staticId); }
    std::set<std::string> available;
};

// Records "pack" (sku "advanced_pack", loaded and bought), "gems" (sku "gems_small", not loaded) and
// "nosku" (no sku at all).
struct ShopRig {
    // Runs after shop has been built, so the service finds these records and products because it
    // shares the same objects, not because it was handed them complete.
    ShopRig() {
        Product("pack", "advanced_pack");
        Product("gems", "gems_small");
        // Registered under its key alone, with neither id nor sku filled in. This is the case
        // where a record is found but leads to no product.
        staticData->SetInApp("nosku", std::make_shared<VeskoInAppStaticModel>());
        store->products["advanced_pack"] =
            NativeInApp("advanced_pack", "Pack", "", "4,99 €", "€", "EUR", 4.99f);
        // Purchases are kept by sku, so "advanced_pack" is listed here although the tests ask for
        // "pack".
        store->bought = {"advanced_pack"};
    }
    // The id is both the key and a field of the record, while the sku may differ: "gems" leads to
    // "gems_small".
    void Product(const std::string& id, const std::string& sku) {
        auto record = std::make_shared<VeskoInAppStaticModel>();
        record->id = id;
        record->sku = sku;
        staticData->SetInApp(id, record);
    }

    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<Availability> availability = std::make_shared<Availability>();
    std::shared_ptr<data::gamedata::TemplateGameStaticModel> staticData =
        std::make_shared<data::gamedata::TemplateGameStaticModel>();
    // Has to come after the three pointers above, as its initialiser reads them and members are
    // built in the order they are declared.
    ShopService shop{store, availability, staticData};
};

TEST(ShopService, AnswersThroughTheRecordsSku) {
    ShopRig rig;
    const auto* product = rig.shop.FindNativeInApp("pack");
    ASSERT_NE(product, nullptr);
    // Compares addresses: the service hands out the store's own entry and not a copy, so the
    // pointer is valid only while that entry stays in the map.
    EXPECT_EQ(product, &rig.store->products.at("advanced_pack"));
    EXPECT_EQ(product->priceText(), "4,99 €");
    EXPECT_TRUE(rig.shop.HasPurchasedInApp("pack"));

    EXPECT_EQ(rig.shop.FindNativeInApp("gems"), nullptr);
    EXPECT_FALSE(rig.shop.HasPurchasedInApp("gems"));
    // The product is still not loaded, yet the purchase counts. The same question gives false
    // before this line and true after it, so the answer is asked of the store afresh.
    rig.store->bought.insert("gems_small");
    EXPECT_TRUE(rig.shop.HasPurchasedInApp("gems"));

    EXPECT_EQ(rig.shop.FindNativeInApp("nosku"), nullptr);
    EXPECT_FALSE(rig.shop.HasPurchasedInApp("nosku"));
}

TEST(ShopService, AvailabilityIsThePortsAlone) {
    ShopRig rig;
    // "unknown" has no record at all, which shows that availability needs no lookup in the static
    // data.
    rig.availability->available = {"gems", "unknown"};
    EXPECT_FALSE(rig.shop.IsAvailableInApp("pack"));  // bought and loaded, still withheld by the port
    EXPECT_TRUE(rig.shop.IsAvailableInApp("gems"));   // not loaded, still offered by the port
    EXPECT_TRUE(rig.shop.IsAvailableInApp("unknown"));
}

TEST(ShopService, TheInstallerBindsOneServiceOverThePorts) {
    ShopRig rig;
    platform::DiContainer container;
    container.Bind<services::purchases::INativeInAppSystem>().FromInstance(
        std::static_pointer_cast<services::purchases::INativeInAppSystem>(rig.store));
    container.Bind<IShopItemAvailabilityService>().FromInstance(
        std::static_pointer_cast<IShopItemAvailabilityService>(rig.availability));
    container.Bind<data::gamedata::IGameStaticModel>().FromInstance(
        std::static_pointer_cast<data::gamedata::IGameStaticModel>(rig.staticData));
    ShopModuleInstaller installer;
    container.Install(installer);
    container.Finalize();
    const auto shop = container.Resolve<IShopService>();
    ASSERT_NE(shop, nullptr);
    // Resolving twice must give the same pointer, so everyone who asks for the shop shares one
    // service.
    EXPECT_EQ(shop, container.Resolve<IShopService>());
    // Goes from "pack" to "advanced_pack" to the bought set, which works only if the installer
    // connected both the static data and the store.
    EXPECT_TRUE(shop->HasPurchasedInApp("pack"));
}

TEST(VeskoInAppStaticModel, ReadsTheManagersAPurchaseHires) {
    const core::json::JsonSystem json{nullptr};
    const auto pack = json.DeserializeObject<VeskoInAppStaticModel>(
        R"({"id":"advanced_pack","sku":"advanced_pack","managers":["PROFITS_MANAGER_1","OFFLINE_MANAGER_1"]})");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->sku, "advanced_pack");
    EXPECT_EQ(pack->managers, (std::vector<std::string>{"PROFITS_MANAGER_1", "OFFLINE_MANAGER_1"}));
    // Neither sku nor managers is given here. Missing managers must leave an empty list and not
    // make the whole read fail.
    const auto gems = json.DeserializeObject<VeskoInAppStaticModel>(R"({"id":"gems_small"})");
    ASSERT_NE(gems, nullptr);
    EXPECT_TRUE(gems->managers.empty());
}

}  // namespace
}  // namespace salon::rules
