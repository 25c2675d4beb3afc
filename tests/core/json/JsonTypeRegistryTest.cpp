/*
 * Checks that the type registry pairs each tag with one type: a clashing registration is logged
 * and leaves the first one in place.
 */
#include <gtest/gtest.h>

#include "core/json/JsonReader.h"
#include "core/json/JsonTypeRegistry.h"
#include "core/json/JsonWriter.h"
#include "platform/log/LogCapture.h"

namespace core::json {
namespace {

struct Base {
    virtual ~Base() = default;
    template <class V>
    void Describe(V&) {}
};
struct First : Base {};
struct Second : Base {};

TEST(JsonTypeRegistryTest, ATagNamesOneTypeAndATypeHasOneTag) {
    platform::LogCapture log;
    JsonTypeRegistry registry;
    registry.Register<First, Base>("Test.First, tests");
    registry.Register<First, Base>("Test.First, tests");   // repeating is harmless
    registry.Register<Second, Base>("Test.First, tests");  // tag taken
    registry.Register<First>("Test.Other, tests");         // type already tagged
    registry.Register<Second>("$Second");                  // reserved form

    ASSERT_NE(registry.FindTag("Test.First, tests"), nullptr);
    EXPECT_EQ(registry.FindTag("Test.First, tests")->type, std::type_index(typeid(First)));
    EXPECT_EQ(registry.FindType(typeid(Second)), nullptr);
    EXPECT_EQ(registry.FindTag("Test.Other, tests"), nullptr);
    // Five calls give three errors: the taken tag, the second tag for First and the reserved form.
    // The exact repeat logs nothing.
    EXPECT_EQ(log.Count(platform::LogType::Error), 3);
    // The base passed to Register is stored with the type and marks it as usable where a Base is
    // declared.
    EXPECT_TRUE(registry.FindType(typeid(First))->createAs.contains(typeid(Base)));
}

}  // namespace
}  // namespace core::json
