/*
 * Checks that the JSON installer gives the container one shared JSON system, and that this system
 * uses the creation converter bound in the same container.
 */
#include <gtest/gtest.h>

#include "core/json/JsonCreationConverter.h"
#include "core/json/JsonSystem.h"
#include "core/wiring/DIJsonInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace core::json {
namespace {

struct Member {
    virtual ~Member() = default;
};
struct Creator : JsonCreationConverter<Member> {
    // Nothing is parsed in this test, so returning null does no harm; the creator matters here by
    // its identity alone.
    std::shared_ptr<Member> Create(std::type_index, const Json&) override { return nullptr; }
};

TEST(DIJsonInstallerTest, BindsOneJsonSystemBuiltWithTheContainersCreator) {
    platform::LogCapture log;
    platform::DiContainer container;
    auto creator = std::make_shared<Creator>();
    // The system is built with a converter taken from the container, so this binding must be there
    // before anything resolves IJsonSystem.
    container.Bind<IJsonCreationConverterBase>().FromInstance(creator);
    wiring::DIJsonInstaller installer;
    container.Install(installer);
    container.Finalize();

    const auto json = container.Resolve<IJsonSystem>();
    ASSERT_NE(json, nullptr);
    // A second resolve must return the same object, so all users share one context.
    EXPECT_EQ(json, container.Resolve<IJsonSystem>());
    ASSERT_EQ(json->Context().creators.size(), 1u);
    EXPECT_EQ(json->Context().creators[0], creator);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace core::json
