/*
 * Loads an inspection document into a window whose texts for 'VisualFS_' keys are long, then
 * resizes it several times. Each resize must rebuild the item's result lines from scratch: the
 * heading stays single and first, one '#L1' line remains and the headline count stays 1. At least
 * two different line counts show that the wrapping followed the width.
 */
#include <gtest/gtest.h>

#include <QResizeEvent>
#include <algorithm>
#include <set>

#include "DocuiTestSupport.h"

namespace quendral::ui {
namespace {

// Inspection items with long texts, so the wrapping follows the width.
class LongInspectionTexts : public BracedKeyTexts {
  public:
    std::string GetLangText(std::string_view key) const override {
        if (key.starts_with("VisualFS_"))
            return std::string(key) +
                   " check that the protective conductor is connected and labelled";
        return BracedKeyTexts::GetLangText(key);
    }
};

TEST(RewrapOnResize, InspectionListsAreRebuiltWithoutDoubledLines) {
    test::WindowFixture f;
    LongInspectionTexts texts;
    DocumentWindowEnvironment env = f.environment();
    env.texts = &texts;
    auto w = std::make_unique<DocumentChildWindow>(env, "inspection.QDL", QString(), 3);
    // The unique_ptr owns the window, so closing it must not delete it as well.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    const LoadResult r =
        w->loadDocument(std::filesystem::path(QUENDRAL_TEST_DIR) / "fixtures" / "inspection.QDL");
    ASSERT_TRUE(r.ok) << r.errorText;
    w->resize(900, 500);
    w->showDocument();
    TreeItem* item = w->document().tree.root()->child(0)->child(0);
    ASSERT_NE(item, nullptr);
    const std::vector<std::string> before = item->record().ResText;
    ASSERT_GE(before.size(), 3u);
    EXPECT_EQ(before.front(), "X#PNSchedule");

    std::set<std::size_t> sizes;
    // 1600 comes twice, so a width seen before must add no extra lines on the second pass.
    for (int width : {1000, 1600, 900, 1600}) {
        w->resize(width, 500);
        QApplication::processEvents();
        const auto& lines = item->record().ResText;
        sizes.insert(lines.size());
        EXPECT_EQ(lines.front(), "X#PNSchedule");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "X#PNSchedule"), 1);
        EXPECT_EQ(item->record().HeadlineCount, 1) << width;
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("#L1") != std::string::npos; }),
            1);
    }
    // The lists were wrapped anew: wider columns take fewer lines.
    EXPECT_GE(sizes.size(), 2u);
    // Resizing changes the wrapped lines but not the number of rows.
    EXPECT_EQ(w->rows().rowTotal(), 2);
}

}  // namespace
}  // namespace quendral::ui
