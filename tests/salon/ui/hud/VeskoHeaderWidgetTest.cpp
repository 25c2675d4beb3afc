/*
 * Steps the engine by fractions of a fade and looks at the header's sorting order, alpha and
 * active flag after each slice. SetUp initialises the header before each test, so the tests start
 * from its resting state.
 */
#include <gtest/gtest.h>

#include "salon/ui/framework/UiRig.h"

namespace salon::ui::hud {
namespace {

struct VeskoHeaderWidgetTest : ::testing::Test {
    void SetUp() override { rig.header->Initialize(); }
    uitest::UiRig rig;
};

TEST_F(VeskoHeaderWidgetTest, OrderRestsAtNinetyNineAndMovesWhereItIsTold) {
    EXPECT_EQ(rig.HeaderOrder(), VeskoHeaderWidget::DEFAULT_ORDER_IN_LAYER);
    rig.header->ChangeSortingOrder(105);
    EXPECT_EQ(rig.HeaderOrder(), 105);
    rig.header->ResetSortingLayer();
    EXPECT_EQ(rig.HeaderOrder(), 99);
}

TEST_F(VeskoHeaderWidgetTest, HideFadesOutInTwoTenthsAndDeactivatesShowFadesBackIn) {
    rig.header->Hide();
    // Half of the 0.2 s fade has run here, so the alpha must lie strictly between its two ends.
    rig.engine.Step(0.1f);
    EXPECT_GT(rig.HeaderGroup()->alpha, 0.0f);
    EXPECT_LT(rig.HeaderGroup()->alpha, 1.0f);
    rig.engine.Step(0.1f);
    EXPECT_FALSE(rig.header->gameObject()->activeSelf());
    rig.header->Show();
    rig.engine.Step(0.1f);
    EXPECT_TRUE(rig.header->gameObject()->activeSelf());
    rig.engine.Step(0.1f);
    EXPECT_TRUE(rig.HeaderDrawn());
}

TEST_F(VeskoHeaderWidgetTest, HideCutsARunningFadeShort) {
    rig.header->Hide();
    rig.engine.Step(0.1f);
    rig.header->Show();
    // Only a quarter of the fade-in has run, so it is still going when the second Hide comes.
    rig.engine.Step(0.05f);
    rig.header->Hide();  // ends the fade-in, so only the fade-out goes on
    rig.Steps(3);
    EXPECT_FALSE(rig.header->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rig.HeaderGroup()->alpha, 0);
}

TEST_F(VeskoHeaderWidgetTest, AShowDuringAHideLeavesBothRunningAndTheLaterEndDecides) {
    rig.header->Hide();
    rig.engine.Step(0.1f);
    // The fade-out runs from 0 to 0.2 s and this fade-in from 0.1 to 0.3 s.
    rig.header->Show();  // ends 0.1 s after the fade-out
    rig.Steps(3);
    EXPECT_TRUE(rig.header->gameObject()->activeSelf());
}

}  // namespace
}  // namespace salon::ui::hud
