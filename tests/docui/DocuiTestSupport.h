#pragma once
// Helpers of the document-window tests: one QApplication for the run, the
// main window's services as a recording stand-in, and a window with the
// sample document loaded through the document file code.
#include <gtest/gtest.h>

#include <QApplication>
#include <deque>
#include <filesystem>
#include <memory>

#include "document/ui/DocumentChildWindow.h"
#include "platform/SettingsStore.h"
#include "results/text/ResultMarkup.h"

namespace quendral::ui::test {

class FakeServices : public DocumentWindowServices {
  public:
    CloseAnswer askYesNoCancel(const QString& text, const QString& caption) override {
        questions.push_back(caption + "|" + text);
        if (answers.empty()) return CloseAnswer::Cancel;
        const CloseAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool saveDocument(DocumentChildWindow& window) override {
        ++saves;
        if (saveSucceeds) {
            window.document().data.SavedToFile = true;
            window.document().data.Modified = false;
        }
        return saveSucceeds;
    }
    void documentWindowClosed(DocumentChildWindow&) override { ++closed; }
    void updateMainControls() override { ++updates; }

    std::deque<CloseAnswer> answers;
    QStringList questions;
    bool saveSucceeds = true;
    int saves = 0;
    int closed = 0;
    int updates = 0;
};

struct WindowFixture {
    BracedKeyTexts texts;
    NumberedTexts numbered{texts};
    platform::MemorySettingsStore settings;
    FakeServices services;

    DocumentWindowEnvironment environment() {
        DocumentWindowEnvironment env;
        env.texts = &texts;
        env.numbered = &numbered;
        env.settings = &settings;
        env.services = &services;
        return env;
    }
    // A window (not deleted on close, so tests can look at it afterwards)
    // with the sample document loaded and shown.
    std::unique_ptr<DocumentChildWindow> open() {
        auto w = std::make_unique<DocumentChildWindow>(environment(), "sample.QDL", QString(), 1);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        const LoadResult r = w->loadDocument(SamplePath());
        EXPECT_TRUE(r.ok) << r.errorText;
        w->document().data.SavedToFile = true;
        w->resize(1000, 600);
        w->showDocument();
        return w;
    }
    static std::filesystem::path SamplePath() {
        return std::filesystem::path(QUENDRAL_SOURCE_DIR) / "tests" / "docview" / "fixtures" /
               "sample.QDL";
    }
};

}  // namespace quendral::ui::test
