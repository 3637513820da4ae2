// Page navigation states, margin rounding and rotated text.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include "AppTestSupport.h"
#include "app/ProtocolPageHelpers.h"

namespace quendral::app {
namespace {

TEST(ProtocolNav, States) {
    struct Case {
        int pages;
        int current;
        ProtocolNavState expected;
    };
    const Case cases[] = {
        {0, 0, {false, false, false, false}}, {0, 3, {false, false, false, false}},
        {1, 1, {false, false, false, false}}, {3, 1, {false, false, true, true}},
        {3, 2, {true, true, true, true}},     {3, 3, {true, true, false, false}},
    };
    // Each state has four flags. With no pages or a single page all are off. On page 1 of 3 the
    // first two are off, and on page 3 of 3 the last two are off. A current page beyond a zero
    // page count still gives all off.
    for (const auto& c : cases)
        EXPECT_EQ(ProtocolNavButtonStates(c.pages, c.current), c.expected)
            << c.pages << "/" << c.current;
}

TEST(ProtocolNav, SetsAllEightControls) {
    QToolButton buttons[4];
    QAction entries[4];
    ProtocolNavControls controls;
    for (int i = 0; i < 4; ++i) {
        controls.buttons[i] = &buttons[i];
        controls.entries[i] = &entries[i];
    }
    // For page 1 of 3, each button and the menu entry with the same index must take the same
    // state.
    UpdateProtocolNavButtons(controls, 3, 1);
    const bool expected[4] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i].isEnabled(), expected[i]) << i;
        EXPECT_EQ(entries[i].isEnabled(), expected[i]) << i;
    }
}

TEST(ProtocolMargins, HundredthsOfAMillimetreRoundHalvesToEven) {
    struct Case {
        std::int32_t hundredths;
        std::int32_t mm;
    };
    const Case cases[] = {{2500, 25}, {250, 2}, {350, 4}, {1000, 10}, {149, 1},
                          {151, 2},   {50, 0},  {150, 2}, {0, 0},     {-250, -2}};
    // Halves go to the even neighbour: 250 is 2.5 and gives 2, 350 is 3.5 and gives 4, 50 gives 0,
    // and -250 gives -2. Other values round to the nearest, as 149 to 1 and 151 to 2.
    for (const auto& c : cases)
        EXPECT_EQ(MarginHundredthMmToMm(c.hundredths), c.mm) << c.hundredths;
    // The first argument becomes the left margin and the second the top: 2500 gives 25 mm and 350
    // gives 4.
    const auto m = ProtocolPageMargins(2500, 350);
    EXPECT_EQ(m.leftMm, 25);
    EXPECT_EQ(m.topMm, 4);
}

// The box around the dark pixels of an image.
QRect InkBox(const QImage& image) {
    // A pixel counts as ink when its grey value is below 128; the box stays null when no pixel
    // does.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(TextOutRotated, NinetyDegreesWritesUpwardsFromThePoint) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block, so its drawing is finished before InkBox reads the
        // image.
        QPainter p(&image);
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(16);
        p.setFont(f);
        p.setBrush(Qt::red);  // the text background stays clear anyway
        // The angle is in tenths of a degree, so 900 turns the text by ninety degrees.
        TextOutRotated(p, 100, 150, QStringLiteral("MMMMMMMM"), 900);
    }
    const QRect box = InkBox(image);
    ASSERT_FALSE(box.isNull());
    EXPECT_GT(box.height(), 3 * box.width());  // upright column of text
    EXPECT_LE(box.bottom(), 150);              // it runs up from the point
    EXPECT_GE(box.left(), 100);                // the top of the letters faces left
    EXPECT_LE(box.right(), 100 + 20);
}

TEST(TextOutRotated, ZeroDegreesWritesToTheRightBelowThePoint) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(16);
        p.setFont(f);
        p.setBackground(Qt::black);
        p.setBackgroundMode(Qt::OpaqueMode);
        TextOutRotated(p, 10, 20, QStringLiteral("MMMM"), 0);
        // The opaque background mode set above must be transparent again once the call returns.
        EXPECT_EQ(p.backgroundMode(), Qt::TransparentMode);
    }
    const QRect box = InkBox(image);
    ASSERT_FALSE(box.isNull());
    EXPECT_GT(box.width(), box.height());
    EXPECT_GE(box.left(), 10);
    EXPECT_GE(box.top(), 20);
    EXPECT_LE(box.bottom(), 20 + 20);
}

}  // namespace
}  // namespace quendral::app
