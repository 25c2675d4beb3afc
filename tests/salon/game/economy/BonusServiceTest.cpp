/*
 * Checks which bonus keys each BonusService query reads and that it adds up what it finds.
 * `Bonuses` stands behind the service as three maps reached through lambdas, so a test fills the
 * maps, builds the service and compares sums. The values are picked so that a sum tells which keys
 * went into it: powers of two for styles, small numbers elsewhere. The lambdas point back into
 * `Bonuses`, which therefore has to outlive the service made from it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "salon/game/economy/BonusService.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientModel.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/reception/ReceptionScene.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::game::economy {
namespace {

using System = BonusService::System;
using Sub = BonusService::Sub;
using Resource = BonusService::Resource;
using Reach = BonusService::Reach;
using Area = BonusService::Area;

// Bonuses by their exact key; everything else is worth nothing.
struct Bonuses {
    // Only passive bonuses are keyed by reach and area. In these tests a Global reach goes with
    // Area::None and a WorkArea reach with a real area.
    std::map<std::tuple<System, Sub, Resource, Reach, Area>, float> passive;
    // Keyed without the zone: the lambda ignores which one it is given, so a test sees whether a
    // zone was passed, not which.
    std::map<std::tuple<System, Sub, Resource>, float> active;
    std::map<std::tuple<System, Sub, Resource>, float> employee;

    // The sources are passive, active and employee, in that order. Each captures `this` and
    // searches its map when called, so copying or moving the Bonuses doesn't redirect a service
    // already made.
    [[nodiscard]] BonusService Service() {
        return BonusService(
            BonusService::Sources{[this](System s, Sub u, Resource r, Reach h, Area a) {
                                      return Get(passive, std::make_tuple(s, u, r, h, a));
                                  },
                                  [this](const rules::UpgradeableZoneController&, System s, Sub u,
                                         Resource r) { return Get(active, std::make_tuple(s, u, r)); },
                                  [this](const rules::EmployeeController&, System s, Sub u, Resource r) {
                                      return Get(employee, std::make_tuple(s, u, r));
                                  }});
    }
    template <typename M, typename K>
    static float Get(const M& map, const K& key) {
        const auto it = map.find(key);
        return it == map.end() ? 0.0f : it->second;
    }
};

std::shared_ptr<rules::VeskoPeopleStaticModel> Record(const char* type) {
    auto record = std::make_shared<rules::VeskoPeopleStaticModel>();
    record->id = std::string("VESKO_") + type;
    record->type = type;
    return record;
}

std::shared_ptr<rules::EmployeeController> Employee(Area area) {
    auto model = std::make_unique<rules::EmployeeModel>(1, Record("Employee"));
    // Set before the model is moved into the controller, since the local pointer is null
    // afterwards. The area decides which WorkArea bonuses the employee brings in.
    model->WorkArea = area;
    return std::make_shared<rules::EmployeeController>(std::move(model),
                                                       modules::people::PeopleController::Services{});
}

rules::StyleController Style(const char* type, const char* category) {
    auto record = std::make_shared<rules::StyleStaticModel>();
    record->id = "STYLE";
    record->type = type;
    record->categoryType = category;
    return {nullptr, nullptr, nullptr, nullptr, std::make_shared<rules::StyleModel>(record)};
}

// Every term of a style bonus worth its own power of two, so a sum names the terms it holds.
struct StyleBonusRig {
    Bonuses bonuses;
    salontest::ReceptionScene scene;  // its reception serves as the chair
    // Has to match `W` in the constructor, or the terms worth 4 and 16 would not be found.
    std::shared_ptr<rules::EmployeeController> employee = Employee(Area::CoffeeShop);

    StyleBonusRig(System s, Sub c) {
        const auto R = Resource::Money;
        const auto W = Area::CoffeeShop;
        // The sum of all terms is 4095, which a float holds exactly, so no term is lost to
        // rounding.
        float bit = 1;
        for (Sub sub : {Sub::General, c}) {
            // With General as the category both passes would use the same keys. Stopping once
            // `bit` has reached 64 leaves each key with its first value, 63 in all.
            if (sub == Sub::General && c == Sub::General && bit > 1) break;
            // The first pass hands out 1 for the employee, 2 and 4 for the style's own system
            // salon-wide and in the area, 8 and 16 for the same two reaches under System::Global,
            // and 32 for the chair.
            bonuses.employee[{s, sub, R}] += bit;
            bonuses.passive[{s, sub, R, Reach::Global, Area::None}] += bit * 2;
            bonuses.passive[{s, sub, R, Reach::WorkArea, W}] += bit * 4;
            bonuses.passive[{System::Global, sub, R, Reach::Global, Area::None}] += bit * 8;
            bonuses.passive[{System::Global, sub, R, Reach::WorkArea, W}] += bit * 16;
            bonuses.active[{s, sub, R}] += bit * 32;
            // Six terms fill the bits up to 32, so the category's pass starts at 64 and ends at
            // 2048.
            bit *= 64;
        }
        // Keys no style term reads.
        bonuses.passive[{s, Sub::Basic == c ? Sub::Advanced : Sub::Basic, R, Reach::Global, Area::None}] =
            1e6f;
        // Right system and category, wrong resource. One million dwarfs the 4095 of the real
        // terms, so reading it by mistake can't pass unnoticed.
        bonuses.passive[{s, c, Resource::Time, Reach::Global, Area::None}] = 1e6f;
        // Right in all but the area, as the employee works in the CoffeeShop.
        bonuses.passive[{s, c, R, Reach::WorkArea, Area::ZezuvIder}] = 1e6f;
    }
};

TEST(BonusServiceTest, AStyleBonusAddsTheTwelveTermsOfItsSystemAndCategory) {
    struct Case {
        const char* type;
        const char* category;
        System system;
        Sub sub;
    };
    // The strings are what the style's record holds and the enums what the service should read
    // from them, so each row also checks that translation.
    for (const auto& c : {Case{"Hair", "Basic", System::Hair, Sub::Basic},
                          Case{"Beard", "Advanced", System::Beard, Sub::Advanced},
                          Case{"Hair", "Elaborated", System::Hair, Sub::Elaborated}}) {
        SCOPED_TRACE(c.category);
        StyleBonusRig rig(c.system, c.sub);
        const auto service = rig.bonuses.Service();
        const auto style = Style(c.type, c.category);
        // 63 for the General pass plus 63 * 64 for the category's: 4095.
        const float all = 64 * 64 - 1;
        EXPECT_FLOAT_EQ(
            service.GetStyleBonus(style, rig.scene.reception.get(), rig.employee.get(), Resource::Money),
            all);
        // Without chair the active terms (32, 2048) drop; without employee its own and its area's terms.
        EXPECT_FLOAT_EQ(service.GetStyleBonus(style, nullptr, rig.employee.get(), Resource::Money),
                        all - 32 - 32 * 64);
        // Each term occurs once plain and once times 64, hence the factor 65: 21 * 65 = 1365 drop
        // out and 2730 remain.
        EXPECT_FLOAT_EQ(service.GetStyleBonus(style, rig.scene.reception.get(), nullptr, Resource::Money),
                        all - (1 + 4 + 16) * 65);
    }
}

TEST(BonusServiceTest, AStyleWithoutCategoryCountsItsGeneralBonusesTwice) {
    StyleBonusRig rig(System::Hair, Sub::General);
    const auto service = rig.bonuses.Service();
    // The rig holds one set worth 63. The service asks for General and then for the category,
    // which reads as General too, so the set is counted twice: 126.
    EXPECT_FLOAT_EQ(service.GetStyleBonus(Style("Hair", "None"), rig.scene.reception.get(),
                                          rig.employee.get(), Resource::Money),
                    2 * 63);
}

TEST(BonusServiceTest, WithNoBonusesEveryQueryIsZero) {
    Bonuses none;
    const auto service = none.Service();
    salontest::ReceptionScene scene;
    const auto employee = Employee(Area::ZezuvIder);
    auto client =
        std::make_shared<rules::ClientController>(std::make_unique<rules::ClientModel>(5, Record("Client")),
                                                  modules::people::PeopleController::Services{});
    client->Initialize();
    const auto* chair = scene.reception.get();
    EXPECT_EQ(service.GetStyleBonus(Style("Hair", "Basic"), chair, employee.get(), Resource::Money), 0);
    EXPECT_EQ(service.GetWaitingAreaTimeBonus(Area::ZezuvIder), 0);
    EXPECT_EQ(service.GetSellingStandBonus(Sub::ItemA, Resource::Chance), 0);
    EXPECT_EQ(service.GetShampooBonus(chair, employee.get(), Sub::DoubleChance, Resource::Chance), 0);
    EXPECT_EQ(service.GetClientGenerationBonus(Sub::General), 0);
    EXPECT_EQ(service.GetBoostingBonus(Resource::Power), 0);
    EXPECT_EQ(service.GetMinigameBonus(), 0);
    EXPECT_EQ(service.GetMarketingBonus(Resource::Price), 0);
    EXPECT_EQ(service.GetTavernTickBonus(Sub::TickMultiplier1), 0);
    EXPECT_EQ(service.GetTavernTimeBonus(client.get()), 0);
    EXPECT_EQ(service.GetTavernMoneyBonus(chair, client.get()), 0);
    // A service without sources answers zero as well.
    const BonusService empty(nullptr, nullptr);
    EXPECT_EQ(empty.GetStyleBonus(Style("Beard", "None"), chair, employee.get(), Resource::Time), 0);
    EXPECT_EQ(empty.GetTavernMoneyBonus(chair, client.get()), 0);
}

TEST(BonusServiceTest, TheOtherQueriesReadTheirKeysSalonWideAndForTheirWorkArea) {
    Bonuses b;
    const auto G = Reach::Global;
    const auto WA = Reach::WorkArea;
    // The salon-wide 0.1 joins each area's own share: 0.1 + 0.2 = 0.3 for ZezuvIder and 0.1 + 0.4
    // = 0.5 for CoffeeShop.
    b.passive[{System::Global, Sub::Waiting, Resource::Time, G, Area::None}] = 0.1f;
    b.passive[{System::Global, Sub::Waiting, Resource::Time, WA, Area::ZezuvIder}] = 0.2f;
    b.passive[{System::Global, Sub::Waiting, Resource::Time, WA, Area::CoffeeShop}] = 0.4f;
    b.passive[{System::SellingStand, Sub::ItemB, Resource::Price, G, Area::None}] = 0.3f;
    // The call below passes only the sub, so the service itself has to supply Fidelity, as it does
    // MaxGauge for the minigame.
    b.passive[{System::ClientGeneration, Sub::Advanced, Resource::Fidelity, G, Area::None}] = 0.5f;
    b.passive[{System::Boost, Sub::General, Resource::Power, G, Area::None}] = 0.6f;
    b.passive[{System::Minigame, Sub::General, Resource::MaxGauge, G, Area::None}] = 0.7f;
    b.passive[{System::Marketing, Sub::General, Resource::Price, G, Area::None}] = 0.8f;
    // TickMultiplier2 should give 1 + 2 = 3: the tavern queries read the CoffeeShop's area, and
    // the 100 under ZezuvIder would show at once if it were added.
    b.passive[{System::BarWaiting, Sub::TickMultiplier2, Resource::Chance, G, Area::None}] = 1;
    b.passive[{System::BarWaiting, Sub::TickMultiplier2, Resource::Chance, WA, Area::CoffeeShop}] = 2;
    b.passive[{System::BarWaiting, Sub::TickMultiplier2, Resource::Chance, WA, Area::ZezuvIder}] = 100;
    // A client without requests reads as Basic.
    b.passive[{System::BarWaiting, Sub::Basic, Resource::Time, G, Area::None}] = 3;
    b.passive[{System::BarWaiting, Sub::Basic, Resource::Time, WA, Area::CoffeeShop}] = 4;
    b.passive[{System::BarWaiting, Sub::Basic, Resource::Money, G, Area::None}] = 5;
    b.passive[{System::BarWaiting, Sub::Basic, Resource::Money, WA, Area::CoffeeShop}] = 6;
    b.active[{System::BarWaiting, Sub::Basic, Resource::Money}] = 7;
    b.active[{System::Global, Sub::TripleChance, Resource::Chance}] = 8;
    b.employee[{System::Global, Sub::TripleChance, Resource::Chance}] = 9;
    const auto service = b.Service();

    salontest::ReceptionScene scene;
    const auto* chair = scene.reception.get();
    const auto employee = Employee(Area::ZezuvIder);
    auto client =
        std::make_shared<rules::ClientController>(std::make_unique<rules::ClientModel>(5, Record("Client")),
                                                  modules::people::PeopleController::Services{});
    client->Initialize();

    EXPECT_FLOAT_EQ(service.GetWaitingAreaTimeBonus(Area::ZezuvIder), 0.3f);
    EXPECT_FLOAT_EQ(service.GetWaitingAreaTimeBonus(Area::CoffeeShop), 0.5f);
    EXPECT_FLOAT_EQ(service.GetSellingStandBonus(Sub::ItemB, Resource::Price), 0.3f);
    EXPECT_FLOAT_EQ(service.GetClientGenerationBonus(Sub::Advanced), 0.5f);
    EXPECT_FLOAT_EQ(service.GetBoostingBonus(Resource::Power), 0.6f);
    EXPECT_FLOAT_EQ(service.GetMinigameBonus(), 0.7f);
    EXPECT_FLOAT_EQ(service.GetMarketingBonus(Resource::Price), 0.8f);
    EXPECT_FLOAT_EQ(service.GetTavernTickBonus(Sub::TickMultiplier2), 3);
    EXPECT_FLOAT_EQ(service.GetTavernTimeBonus(client.get()), 7);
    // 5 salon-wide, 6 for the CoffeeShop and 7 from the chair; without the chair the 7 goes and 11
    // is left.
    EXPECT_FLOAT_EQ(service.GetTavernMoneyBonus(chair, client.get()), 18);
    EXPECT_FLOAT_EQ(service.GetTavernMoneyBonus(nullptr, client.get()), 11);
    // Without a client no category is picked, so even the salon-wide 3 stored under Basic isn't
    // counted.
    EXPECT_EQ(service.GetTavernTimeBonus(nullptr), 0);
    // 8 from the chair plus 9 from the employee. No passive key is stored for this sub, so with
    // both null nothing is left.
    EXPECT_FLOAT_EQ(service.GetShampooBonus(chair, employee.get(), Sub::TripleChance, Resource::Chance), 17);
    EXPECT_FLOAT_EQ(service.GetShampooBonus(nullptr, nullptr, Sub::TripleChance, Resource::Chance), 0);
}

}  // namespace
}  // namespace salon::game::economy
