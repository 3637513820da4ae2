// The symbol pictures of result text and the tool-bar icons.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "AppTestSupport.h"
#include "app/Icons.h"
#include "app/SymbolPictures.h"
#include "results/text/MarkupSymbols.h"

namespace quendral::app {
namespace {

// Counts every pixel whose alpha is above zero, that is, every pixel that is not fully
// transparent.
int OpaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++n;
    return n;
}

TEST(SymbolPictures, AllSixtyEightNamesWithTheirSizes) {
    const auto list = SymbolPictureList();
    // The list holds 68 entries with distinct names, and each name must yield a pixmap of exactly
    // the width and height the list gives for it.
    ASSERT_EQ(list.size(), 68u);
    std::set<std::string_view> names;
    for (const auto& info : list) {
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        const QPixmap pixmap = SymbolPicture(info.name);
        ASSERT_FALSE(pixmap.isNull()) << info.name;
        EXPECT_EQ(pixmap.width(), info.widthPx) << info.name;
        EXPECT_EQ(pixmap.height(), info.heightPx) << info.name;
    }
    // An unknown name gives a null pixmap rather than some placeholder.
    EXPECT_TRUE(SymbolPicture("imNoSuchPicture").isNull());
}

TEST(SymbolPictures, EverySymbolCodeFindsItsPictureAtTheSizeTheTableReserves) {
    int checked = 0;
    // The qualified quendral::SymbolPicture is the lookup by code, which returns null for codes
    // without a picture; unqualified, the name would resolve to the app lookup by name in this
    // namespace.
    for (std::int32_t code = 250; code <= 400; ++code) {
        const TSymbolPicture* picture = quendral::SymbolPicture(code);
        if (!picture) continue;
        const QPixmap pixmap = app::SymbolPicture(picture->Name);
        ASSERT_FALSE(pixmap.isNull()) << code << " " << picture->Name;
        EXPECT_EQ(pixmap.width(), picture->WidthPx) << picture->Name;
        EXPECT_EQ(pixmap.height(), picture->HeightPx) << picture->Name;
        ++checked;
    }
    // More than 60 hits show that the scan of codes 250 to 400 covered most of the table, not just
    // a few stray codes.
    EXPECT_GT(checked, 60);
}

TEST(SymbolPictures, DrawnPicturesDifferAndBlanksStayEmpty) {
    const std::set<std::string_view> blanks = {"imSpace4", "imBlanc", "imEmpty"};
    std::map<QByteArray, std::string_view> seen;
    for (const auto& info : SymbolPictureList()) {
        const QImage image = SymbolPicture(info.name).toImage();
        if (blanks.count(info.name)) {
            EXPECT_EQ(OpaquePixels(image), 0) << info.name;
            continue;
        }
        // Blank pictures must be fully transparent. Every other picture needs more than six
        // visible pixels and raw pixel bytes unlike those of any earlier picture.
        EXPECT_GT(OpaquePixels(image), 6) << info.name;
        // Each meaning has its own picture.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                               image.sizeInBytes());
        const auto [it, inserted] = seen.emplace(bytes, info.name);
        EXPECT_TRUE(inserted) << info.name << " looks like " << it->second;
    }
}

TEST(Icons, EveryIconIsDrawnAndDistinct) {
    std::map<QByteArray, int> seen;
    for (int i = 0; i < static_cast<int>(IconId::Count); ++i) {
        for (const int size : {16, 24}) {
            const QImage image = ProgramIconPixmap(static_cast<IconId>(i), size).toImage();
            EXPECT_EQ(image.width(), size);
            // More than a tenth of the pixels must be visible, that is, over 25 at size 16 and
            // over 57 at size 24; sameness is only compared at size 24.
            EXPECT_GT(OpaquePixels(image), size * size / 10) << i;
            if (size != 24) continue;
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                   image.sizeInBytes());
            const auto [it, inserted] = seen.emplace(bytes, i);
            EXPECT_TRUE(inserted) << "icon " << i << " looks like icon " << it->second;
        }
    }
    // The Open icon carries four prepared sizes.
    EXPECT_EQ(ProgramIcon(IconId::Open).availableSizes().size(), 4);
}

}  // namespace
}  // namespace quendral::app
