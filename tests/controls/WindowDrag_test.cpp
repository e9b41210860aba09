#include "controls/WindowDrag.h"

#include <gtest/gtest.h>

TEST(WindowDrag, windowFollowsThePointerWhileTheButtonIsHeld)
{
    WindowDrag drag;
    drag.press(QPoint(100, 10), QPoint(90, 0));
    EXPECT_EQ(drag.move(QPoint(130, 30), true), QPoint(120, 20));
    EXPECT_EQ(drag.move(QPoint(80, 5), true), QPoint(70, -5));
    drag.release();
    EXPECT_FALSE(drag.active());
    EXPECT_EQ(drag.move(QPoint(200, 200), true), std::nullopt);
}

// The release went elsewhere (a quick click, a grab of another program):
// the first movement without a button ends the drag for good.
TEST(WindowDrag, movementWithoutAButtonEndsTheDrag)
{
    WindowDrag drag;
    drag.press(QPoint(100, 10), QPoint(90, 0));
    EXPECT_EQ(drag.move(QPoint(140, 10), false), std::nullopt);
    EXPECT_FALSE(drag.active());
    EXPECT_EQ(drag.move(QPoint(150, 10), true), std::nullopt);
}

TEST(WindowDrag, nothingMovesBeforeAPress)
{
    WindowDrag drag;
    EXPECT_EQ(drag.move(QPoint(5, 5), true), std::nullopt);
}
