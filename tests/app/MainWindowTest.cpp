// Start-up, the main window's commands and the document commands, with the
// user's answers scripted.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include "AppTestSupport.h"
#include "app/AboutDialog.h"
#include "app/DocumentWindowAdapter.h"
#include "app/LanguageDialog.h"
#include "app/OptionsDialog.h"
#include "app/StartUp.h"
#include "app/UiTexts.h"
#include "app/WaitWindows.h"
#include "document/DocumentFile.h"
#include "document/ui/ResultsGrid.h"
#include "document/view/ResultsRows.h"
#include "platform/FileOps.h"
#include "platform/ZipArchive.h"

namespace fs = std::filesystem;

namespace quendral::app {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The title has two trailing spaces; the wait windows and the about box build their expected
// captions on it too.
const QString kTitle = QStringLiteral("Quendral - PRO  ");

// Each test gets a new temporary root with program folders and resources holding the default main
// INI and the small English texts; the services the program uses are the recording and scripted
// members below.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        paths_ = test::MakePaths(root_.path());
        test::MakeResources(paths_.resourceDir, test::DefaultMainIni(), test::EnglishTexts());
    }

    // Built again on each call, so a test can change one field, such as printers or
    // showWaitWindow, before calling StartQuendral itself. A pause of 0 and no wait window make
    // start-up run straight through.
    StartupServices Services() {
        StartupServices s;
        s.paths = paths_;
        s.settings = &settings_;
        s.messages = &messages_;
        s.printers = &printers_;
        s.fileDialogs = &dialogs_;
        s.urls = &urls_;
        s.documents = &documents_;
        s.waitPauseMs = 0;
        s.showWaitWindow = false;
        s.logImporter = logImporter_;
        // Records whether InstrModel was already saved when the names are cleared, which lets the
        // exit tests check that clearing happens before the settings are written.
        s.clearDefaultItemNames = [this] {
            events_.push_back("clear names, InstrModel " +
                              std::string(settings_.exists("InstrModel") ? "saved" : "unsaved"));
        };
        return s;
    }

    // Starts the program; the test fails when start-up asks to end.
    MainWindow& Start(const QStringList& arguments = {}) {
        auto services = Services();
        // The result is kept in started_, so what it holds stays alive for the rest of the test.
        started_ = StartQuendral(services, arguments);
        EXPECT_FALSE(started_.endRequested);
        return *started_.mainWindow;
    }

    ui::DocumentChildWindow& Active(MainWindow& w) {
        // Maps the main window's active MDI window to the program's document window.
        ui::DocumentChildWindow* window = DocumentChildWindowOf(w.activeDocumentWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    std::vector<std::string> TreeNames(ui::DocumentChildWindow& window) {
        std::vector<std::string> names;
        // Names are collected root first in tree order, so a comparison checks both the names and
        // their order.
        window.document().tree.forEachInTreeOrder(
            [&](const TreeItem* item) { names.push_back(item->record().Name); });
        return names;
    }

    fs::path Sample(const std::string& name) {
        // Writes a fresh sample under root/docs on every call; the same name twice overwrites the
        // first file.
        const fs::path file = root_ / "docs" / name;
        fs::create_directories(file.parent_path());
        test::WriteSampleDocument(file);
        return file;
    }

    TempDir root_;
    platform::ProgramPaths paths_;
    platform::MemorySettingsStore settings_;
    test::ScriptedMessages messages_;
    test::ScriptedFileDialogs dialogs_;
    test::RecordingUrlOpener urls_;
    test::FixedPrinters printers_{{QStringLiteral("Print to PDF file")}};
    DocumentChildWindowFactory documents_;
    InstrumentLogImporter logImporter_;
    std::vector<std::string> events_;
    StartupResult started_;
};

// The message is a built-in text, since the language file it would come from is missing.
TEST_F(MainWindowTest, MissingLanguageFileShowsLanguageErrorAndEnds) {
    fs::remove(paths_.resourceDir / "lang" / "English.ini");
    auto services = Services();
    const auto result = StartQuendral(services, {});
    EXPECT_TRUE(result.endRequested);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("Language Error !")});
}

// An empty printer list alone is enough to end start-up with a built-in message.
TEST_F(MainWindowTest, NoPrinterDestinationEndsTheProgram) {
    test::FixedPrinters none{{}};
    auto services = Services();
    services.printers = &none;
    const auto result = StartQuendral(services, {});
    EXPECT_TRUE(result.endRequested);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral(
                                     "No printer installed. Application will be terminated!")});
}

// Uses the real system catalogue: the PDF destination is always last, so hasPrinter holds even on
// a machine without printers.
TEST_F(MainWindowTest, SystemPrintersAlwaysOfferThePdfFile) {
    const QStringList names = SystemPrinterCatalogue().printerNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.constLast(), SystemPrinterCatalogue::pdfFileDestinationName());
    EXPECT_TRUE(SystemPrinterCatalogue().hasPrinter());
}

// A number with no key reads as ** while 601 reads as empty, and a caption missing from the file,
// as for FileClose, also shows **.
TEST_F(MainWindowTest, CaptionsHintsAndNumberedTextsComeFromTheLanguageFile) {
    MainWindow& w = Start();
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(w.windowTitle(), kTitle);
    QStringList menus;
    for (QAction* a : w.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Instrument", "&Structure", "&Config",
                                  "&Window", "&Help"}));
    EXPECT_EQ(w.action(Command::FileOpen)->text(), QStringLiteral("&Open..."));
    EXPECT_EQ(w.action(Command::FileOpen)->toolTip(), QStringLiteral("Open file"));
    EXPECT_EQ(w.action(Command::FileClose)->text(), QStringLiteral("**"));  // not in the file
    EXPECT_EQ(w.action(Command::PrintReportToPdf)->text(),
              QStringLiteral("Print PRO report to PDF"));
    EXPECT_EQ(w.numberedText(0), "zero");
    EXPECT_EQ(w.numberedText(600), "six hundred");
    EXPECT_EQ(w.numberedText(5), "**");
    EXPECT_EQ(w.numberedText(601), "");
    // Our own help file has an index.
    EXPECT_TRUE(w.action(Command::HelpIndex)->isVisible());
}

// With empty settings, start-up writes the chosen language back as name and index and checks
// AutoFind; no recent files, no logo and no documents.
TEST_F(MainWindowTest, FirstStartWritesTheLanguageAndChecksAutoFind) {
    MainWindow& w = Start();
    EXPECT_EQ(settings_.readString("Language"), "ENGLISH");
    EXPECT_EQ(settings_.readInteger("LangIndex", -1), 0);
    EXPECT_EQ(w.checkedModel(), "AutoFind");
    EXPECT_TRUE(w.modelAction("AutoFind")->isChecked());
    EXPECT_EQ(w.recentFiles().size(), 0u);
    EXPECT_EQ(w.logos().LogoImage, "");
    EXPECT_EQ(w.documentWindowCount(), 0);
}

// A command needs both its rule and a registered handler: setCommandHandler alone turns DownLoad
// on, and opening the port turns it off again.
TEST_F(MainWindowTest, CommandsFollowTheirRulesOnlyOnceTheirSubsystemIsThere) {
    MainWindow& w = Start();
    // No document: Save is off; Download would be allowed but has no subsystem yet.
    EXPECT_FALSE(w.action(Command::FileSave)->isEnabled());
    EXPECT_FALSE(w.action(Command::DownLoad)->isEnabled());
    EXPECT_TRUE(w.action(Command::FileOpen)->isEnabled());
    int runs = 0;
    w.setCommandHandler(Command::DownLoad, [&runs] { ++runs; });
    EXPECT_TRUE(w.action(Command::DownLoad)->isEnabled());
    w.action(Command::DownLoad)->trigger();
    EXPECT_EQ(runs, 1);
    w.setPortOpen(true);
    EXPECT_FALSE(w.action(Command::DownLoad)->isEnabled());
}

// The settings store the display name LX720/720B while the window reports the token LX720B; a
// second start restores the token and its protocol generation.
TEST_F(MainWindowTest, ModelChoiceIsStoredAndRestored) {
    {
        MainWindow& w = Start();
        w.checkModel("LX720B");
        EXPECT_EQ(settings_.readString("InstrModel"), "LX720/720B");
        EXPECT_EQ(w.protocolGeneration(), 1);
        EXPECT_TRUE(w.modelAction("LX720B")->isChecked());
    }
    MainWindow& again = Start();
    EXPECT_EQ(again.checkedModel(), "LX720B");
    EXPECT_EQ(again.protocolGeneration(), 1);

    // A hidden model comes back checked, with its generation.
    settings_.writeString("InstrModel", "QT710");
    MainWindow& third = Start();
    EXPECT_TRUE(third.modelAction("QT710")->isChecked());
    EXPECT_FALSE(third.modelMenu()->actions().contains(third.modelAction("QT710")));
    EXPECT_EQ(third.protocolGeneration(), 1);
}

// The document path is the only argument; success shows no message, one window titled with the
// file name and the file as the only recent entry.
TEST_F(MainWindowTest, DocumentNamedOnTheCommandLineOpens) {
    const fs::path file = Sample("Plant.QDL");
    MainWindow& w = Start({QString::fromStdString(file.string())});
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_EQ(w.documentWindowCount(), 1);
    ui::DocumentChildWindow& doc = Active(w);
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("Plant.QDL"));
    EXPECT_TRUE(doc.document().data.SavedToFile);
    EXPECT_EQ(doc.document().data.FileName, file);
    EXPECT_EQ(TreeNames(doc),
              (std::vector<std::string>{"All items", "Plant", "Board", "F1", "M1"}));
    EXPECT_EQ(w.recentFiles().entries(), std::vector<std::string>{file.string()});
    EXPECT_TRUE(w.action(Command::FileSave)->isEnabled());
}

// debug is taken as a service word: no document window and no message.
TEST_F(MainWindowTest, CommandLineServiceWordsAreNotDocuments) {
    MainWindow& w = Start({QStringLiteral("debug")});
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MainWindowTest, OpeningAMissingFileTellsTheUser) {
    MainWindow& w = Start();
    w.openDocument(root_ / "nowhere.QDL");
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("No such file")});
    EXPECT_EQ(w.documentWindowCount(), 0);
}

// Save As offers the current file as preset, writes identical bytes, retitles the window and adds
// the copy after the original in the recent list.
TEST_F(MainWindowTest, SaveAsAndReopenGiveTheSameDocument) {
    const fs::path original = Sample("Plant.QDL");
    MainWindow& w = Start();
    w.openDocument(original);
    const fs::path copy = root_ / "out" / "Copy.QDL";
    fs::create_directories(copy.parent_path());
    dialogs_.saveAnswers.push_back(copy);
    w.saveActiveDocumentAs();
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(dialogs_.savePresets, std::vector<fs::path>{original});
    EXPECT_EQ(Active(w).windowTitle(), QStringLiteral("Copy.QDL"));
    EXPECT_EQ(Active(w).document().data.FileName, copy);
    EXPECT_EQ(ReadFile(copy), ReadFile(original));
    EXPECT_EQ(w.recentFiles().entries(),
              (std::vector<std::string>{original.string(), copy.string()}));

    w.closeActiveDocument();  // saved and unchanged: no question
    EXPECT_EQ(w.documentWindowCount(), 0);
    w.openDocument(copy);
    ui::DocumentChildWindow& reopened = Active(w);
    // The reopened copy builds the same text as the original file, so loading and saving lose
    // nothing.
    EXPECT_EQ(BuildDocumentText(reopened.document()), ReadFile(original));
    EXPECT_EQ(TreeNames(reopened),
              (std::vector<std::string>{"All items", "Plant", "Board", "F1", "M1"}));
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MainWindowTest, SaveWritesUnderTheDocumentsOwnName) {
    const fs::path file = Sample("Plant.QDL");
    MainWindow& w = Start();
    w.openDocument(file);
    // Renaming the Object and setting Modified by hand play the part of an edit.
    Active(w).document().tree.root()->firstChild()->record().Name = "Renamed";
    Active(w).document().data.Modified = true;
    w.saveActiveDocument();
    EXPECT_TRUE(dialogs_.savePresets.empty());  // no dialog for a document with a file
    EXPECT_NE(ReadFile(file).find("Name: Renamed"), std::string::npos);
    EXPECT_FALSE(Active(w).document().data.Modified);

    // The same for a given window, with the outcome.
    EXPECT_TRUE(w.saveDocumentWindow(*w.activeDocumentWindow()));
    // With SavedToFile cleared the save needs a name; no answer is queued, so the dialog returns
    // nullopt and saveDocumentWindow returns false without a message.
    Active(w).document().data.SavedToFile = false;
    EXPECT_FALSE(w.saveDocumentWindow(*w.activeDocumentWindow()));  // name dialog cancelled
    // A path inside a folder that does not exist makes the write fail, and that failure alone
    // produces the Cannot write message.
    dialogs_.saveAnswers.push_back(root_ / "missing" / "x.QDL");
    EXPECT_FALSE(w.saveDocumentWindow(*w.activeDocumentWindow()));  // cannot be written
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("Cannot write")});
}

// Opening A, B, A gives three windows; the recent list keeps duplicates and shows the newest
// first, each path shortened with a leading ...
TEST_F(MainWindowTest, RecentFileMenuShowsTheNewestEntriesShortened) {
    const fs::path a = Sample("A.QDL");
    const fs::path b = Sample("B.QDL");
    MainWindow& w = Start();
    w.openDocument(a);
    w.openDocument(b);
    w.openDocument(a);
    w.updateFileMenu();
    const auto actions = w.recentFileActions();
    QStringList shown;
    for (QAction* action : actions)
        if (action->isVisible()) shown << action->text();
    const QString shortA = QString::fromStdString(ShortenedPath(a.string()));
    const QString shortB = QString::fromStdString(ShortenedPath(b.string()));
    EXPECT_EQ(shown, (QStringList{"1: " + shortA, "2: " + shortB, "3: " + shortA}));
    EXPECT_TRUE(shortA.startsWith(QStringLiteral("...")));
    // Choosing entry 2 opens B again.
    actions[1]->trigger();
    // Choosing a recent entry opens a new window even though B is already open, so there are four.
    EXPECT_EQ(w.documentWindowCount(), 4);
    EXPECT_EQ(Active(w).document().data.FileName, b);

    // Yes to End? saves the recent list as File_1 to File_4, newest first (B, A, B, A), and the
    // model; no document is modified, so nothing else is asked.
    messages_.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(w.confirmExit());
    EXPECT_EQ(settings_.readString("File_1"), b.string());
    EXPECT_EQ(settings_.readString("File_2"), a.string());
    EXPECT_EQ(settings_.readString("File_3"), b.string());
    EXPECT_EQ(settings_.readString("File_4"), a.string());
    EXPECT_EQ(settings_.readString("InstrModel"), "AutoFind");
}

// A document never written to a file asks Save new? with the name in doubled quotes; No closes it
// and deletes its download temporary file from the results folder.
TEST_F(MainWindowTest, ClosingANeverSavedDocumentAsksOnce) {
    const fs::path file = Sample("Plant.QDL");
    MainWindow& w = Start();
    w.openDocument(file);
    Active(w).document().data.SavedToFile = false;  // as after a download
    Active(w).document().data.Modified = true;
    WriteFile(paths_.resultsDir() / "#DownLoad1#", "temporary");
    Active(w).document().data.DownloadTempFile = "#DownLoad1#";
    messages_.answers = {MessageAnswer::No};
    w.closeActiveDocument();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Save new?      ''Plant''"));
    EXPECT_EQ(messages_.shown[0].caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_FALSE(fs::exists(paths_.resultsDir() / "#DownLoad1#"));
}

// Cancel keeps the window and the file bytes; the second close with Yes writes the change, and
// both attempts asked the same question.
TEST_F(MainWindowTest, ClosingAChangedDocumentAsksToSaveTheChanges) {
    const fs::path file = Sample("Plant.QDL");
    const std::string before = ReadFile(file);
    MainWindow& w = Start();
    w.openDocument(file);
    Active(w).document().tree.root()->firstChild()->record().Name = "Changed";
    Active(w).document().data.Modified = true;

    messages_.answers = {MessageAnswer::Cancel};
    w.closeActiveDocument();
    EXPECT_EQ(w.documentWindowCount(), 1);
    EXPECT_EQ(ReadFile(file), before);

    messages_.answers = {MessageAnswer::Yes};
    w.closeActiveDocument();
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_NE(ReadFile(file).find("Name: Changed"), std::string::npos);
    EXPECT_EQ(messages_.texts(), (std::vector<QString>{"Save changes?      ''Plant''",
                                                       "Save changes?      ''Plant''"}));
}

// In the first round no file answer is queued, so after Yes the name dialog cancels and the window
// stays open.
TEST_F(MainWindowTest, ANewDocumentStaysOpenWhenItsSaveDoesNotHappen) {
    const fs::path file = Sample("Plant.QDL");
    MainWindow& w = Start();
    w.openDocument(file);
    Active(w).document().data.SavedToFile = false;

    // "Yes", then the name dialog is cancelled.
    messages_.answers = {MessageAnswer::Yes};
    w.closeActiveDocument();
    EXPECT_EQ(w.documentWindowCount(), 1);
    EXPECT_FALSE(Active(w).document().data.SaveCancelled);  // consumed by the close

    // "Yes", then the file cannot be written: the document is not lost.
    messages_.answers = {MessageAnswer::Yes};
    dialogs_.saveAnswers.push_back(root_ / "no-such-folder" / "x.QDL");
    w.closeActiveDocument();
    EXPECT_EQ(w.documentWindowCount(), 1);
    EXPECT_EQ(messages_.texts().back(), QStringLiteral("Cannot write"));
}

// Exit asks End? first, then each modified document from the last opened (B) back to the first;
// Cancel at any document ends the exit before settings are written.
TEST_F(MainWindowTest, ExitAsksFirstThenEachDocumentAndStopsAtCancel) {
    MainWindow& w = Start();
    w.openDocument(Sample("A.QDL"));
    w.openDocument(Sample("B.QDL"));
    for (auto* doc : w.documentWindows())
        doc->documentData().Modified = true;

    messages_.answers = {MessageAnswer::No};
    EXPECT_FALSE(w.confirmExit());
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("End?")});

    messages_.shown.clear();
    messages_.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_FALSE(w.confirmExit());
    EXPECT_EQ(messages_.texts(), (std::vector<QString>{"End?", "Save changes?      ''B''"}));
    EXPECT_EQ(w.documentWindowCount(), 2);
    EXPECT_FALSE(settings_.exists("InstrModel"));  // nothing saved: the program runs on

    messages_.shown.clear();
    messages_.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No};
    EXPECT_TRUE(w.confirmExit());
    EXPECT_EQ(messages_.texts(), (std::vector<QString>{"End?", "Save changes?      ''B''",
                                                       "Save changes?      ''A''"}));
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_EQ(settings_.readString("InstrModel"), "AutoFind");
    EXPECT_TRUE(events_.empty());  // the language did not change
}

// A GERMAN section and an empty German.ini give two languages; choosing index 1 stores GERMAN for
// the next start, while this run keeps English.
TEST_F(MainWindowTest, ExitAfterALanguageChangeClearsTheDefaultNamesFirst) {
    test::WriteFile(paths_.resourceDir / "Quendral_Main.ini",
                    test::DefaultMainIni() + "[GERMAN]\nfile=German.ini\ndispname=Deutsch\n");
    test::WriteFile(paths_.resourceDir / "lang" / "German.ini", "[Language]\n");
    MainWindow& w = Start();
    EXPECT_EQ(w.languageDialog().languages().sectionNames,
              (std::vector<std::string>{"ENGLISH", "GERMAN"}));
    EXPECT_EQ(w.languageDialog().selectedIndex(), 0);

    // The same language: nothing stored, no message.
    test::OnNextModalDialog([](QDialog&) {});
    w.chooseLanguage();
    EXPECT_TRUE(messages_.shown.empty());

    test::OnNextModalDialog(
        [](QDialog& d) { static_cast<LanguageDialog&>(d).setSelectedIndex(1); });
    w.chooseLanguage();
    EXPECT_EQ(messages_.texts(),
              std::vector<QString>{QStringLiteral("Language changes at next start")});
    EXPECT_EQ(settings_.readString("Language"), "GERMAN");
    EXPECT_EQ(settings_.readInteger("LangIndex", -1), 1);
    EXPECT_EQ(w.startLanguageName(), "GERMAN");
    EXPECT_EQ(w.language().languageName, "ENGLISH");  // this run keeps its language

    messages_.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(w.confirmExit());
    EXPECT_EQ(events_, std::vector<std::string>{"clear names, InstrModel unsaved"});
}

// OK writes both choices to settings; Cancel leaves the stored values, yet the dialog keeps the
// clicked certificate type for the rest of the run.
TEST_F(MainWindowTest, OptionsOkStoresCancelKeepsTheChoiceForThisRun) {
    MainWindow& w = Start();
    EXPECT_EQ(w.optionsDialog().certificateType(), 0);
    EXPECT_TRUE(w.optionsDialog().loadLastUsedContents());
    EXPECT_EQ(w.optionsDialog().activePageName(), QStringLiteral("tsGeneral_PV"));

    test::OnNextModalDialog([](QDialog& d) {
        auto& o = static_cast<OptionsDialog&>(d);
        o.certificateButtons()->button(1)->click();
        o.loadTextsBox()->setChecked(false);
    });
    w.showOptions();
    // Defaults of -9 make sure the values were really written, not just read back as defaults.
    EXPECT_EQ(settings_.readInteger("CertType_GEN_PV", -9), 1);
    EXPECT_EQ(settings_.readInteger("LoadTexts", -9), 0);

    test::OnNextModalDialog([](QDialog& d) {
        auto& o = static_cast<OptionsDialog&>(d);
        o.certificateButtons()->button(4)->click();
        o.reject();
    });
    w.showOptions();
    EXPECT_EQ(settings_.readInteger("CertType_GEN_PV", -9), 1);
    EXPECT_EQ(w.optionsDialog().certificateType(), 4);
}

// A stored -3 is shown as -1, and a stored LoadTexts of 0 unticks the box.
TEST_F(MainWindowTest, StoredOptionsAreShownAndClamped) {
    settings_.writeInteger("CertType_GEN_PV", -3);
    settings_.writeInteger("LoadTexts", 0);
    MainWindow& w = Start();
    EXPECT_EQ(w.optionsDialog().certificateType(), -1);
    EXPECT_FALSE(w.optionsDialog().loadLastUsedContents());
}

// Contents opens the help file's URL and Index the same URL with fragment index; once the file is
// gone, no URL is opened and a message starting with No such file appears.
TEST_F(MainWindowTest, HelpOpensTheHtmlFileAtItsContentsOrIndex) {
    MainWindow& w = Start();
    w.action(Command::HelpContents)->trigger();
    w.action(Command::HelpIndex)->trigger();
    const QString file =
        QString::fromStdString((paths_.resourceDir / "help" / "Quendral HELP.html").string());
    ASSERT_EQ(urls_.opened.size(), 2u);
    EXPECT_EQ(urls_.opened[0], QUrl::fromLocalFile(file));
    QUrl index = QUrl::fromLocalFile(file);
    index.setFragment(QStringLiteral("index"));
    EXPECT_EQ(urls_.opened[1], index);

    fs::remove(paths_.resourceDir / "help" / "Quendral HELP.html");
    w.action(Command::HelpContents)->trigger();
    EXPECT_EQ(urls_.opened.size(), 2u);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("No such file")));
}

// B is made active before the menu is rebuilt, so it is listed first and checked; the other two
// are checked only with contains, since their order is not fixed.
TEST_F(MainWindowTest, WindowListShowsTheActiveDocumentFirst) {
    MainWindow& w = Start();
    w.openDocument(Sample("A.QDL"));
    w.openDocument(Sample("B.QDL"));
    w.openDocument(Sample("C.QDL"));
    w.mdiArea()->setActiveSubWindow(w.documentWindows()[1]->subWindow());
    w.updateWindowMenu();
    QStringList shown;
    for (QAction* a : w.windowListActions())
        if (a->isVisible()) shown << a->text() + (a->isChecked() ? "*" : "");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("B.QDL*"));
    EXPECT_TRUE(shown.contains(QStringLiteral("A.QDL")));
    EXPECT_TRUE(shown.contains(QStringLiteral("C.QDL")));
    // Choosing an entry brings its window to the front.
    for (QAction* a : w.windowListActions())
        if (a->text() == QStringLiteral("C.QDL")) a->trigger();
    EXPECT_EQ(Active(w).document().data.FileName.filename(), fs::path("C.QDL"));
}

// Thirteen windows of the same file are open, but the window list shows only twelve of them.
TEST_F(MainWindowTest, WindowListHoldsTwelveDocuments) {
    MainWindow& w = Start();
    const fs::path file = Sample("Plant.QDL");
    for (int i = 0; i < 13; ++i)
        w.openDocument(file);
    w.updateWindowMenu();
    int visible = 0;
    for (QAction* a : w.windowListActions())
        visible += a->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 12);
}

class PackageCommandTest : public MainWindowTest {
  protected:
    // ASSERT_TRUE ends only this helper on failure and prints the zip writer's error text.
    void MakePackage(const fs::path& package,
                     const std::vector<platform::ZipWriterEntry>& entries) {
        std::string error;
        ASSERT_TRUE(platform::WriteZipArchive(package, entries, &error)) << error;
    }
};

// The package's document is extracted beside it and opened, its data entry lands under
// .Plant.QDL_data, and the package itself stays.
TEST_F(PackageCommandTest, ImportingAPackageOpensItsDocument) {
    const std::string document = ReadFile(Sample("Source.QDL"));
    const fs::path folder = root_ / "incoming";
    fs::create_directories(folder);
    MakePackage(folder / "Plant.QDLX",
                {{"Plant.QDL", document}, {".Plant.QDL_data/Board_2_photo.jpg", "jpeg"}});
    MainWindow& w = Start();
    dialogs_.openAnswers.push_back(folder / "Plant.QDLX");
    w.action(Command::Import)->trigger();
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_EQ(w.documentWindowCount(), 1);
    EXPECT_EQ(Active(w).document().data.FileName, folder / "Plant.QDL");
    EXPECT_EQ(test::ListTree(folder), (std::vector<std::string>{".Plant.QDL_data/Board_2_photo.jpg",
                                                                "Plant.QDL", "Plant.QDLX"}));
    // Without a log converter only packages are offered.
    EXPECT_EQ(dialogs_.openFilters.back(), QStringLiteral("Quendral Files (*.QDLX *.qdlx)"));
}

// An entry path climbing out of the data folder rejects the whole package: nothing is extracted,
// and no file appears three levels up.
TEST_F(PackageCommandTest, AnUnsafeEntryRefusesThePackage) {
    const fs::path folder = root_ / "a" / "b";
    fs::create_directories(folder);
    MakePackage(folder / "Plant.QDLX",
                {{"Plant.QDL", "doc"}, {".Plant.QDL_data/../../../escaped.txt", "x"}});
    MainWindow& w = Start();
    w.importFile(folder / "Plant.QDLX", true);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("Bad package")});
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_EQ(test::ListTree(root_ / "a"), std::vector<std::string>{"b/Plant.QDLX"});
    EXPECT_FALSE(fs::exists(root_ / "escaped.txt"));
}

// An existing Plant.QDL raises the overwrite question; No leaves the document and its old data
// folder as they were.
TEST_F(PackageCommandTest, DecliningTheOverwriteLeavesEverythingAsItWas) {
    const fs::path folder = root_ / "docs";
    const fs::path existing = Sample("Plant.QDL");
    const std::string before = ReadFile(existing);
    WriteFile(folder / ".Plant.QDL_data/Old_1_a.jpg", "old");
    MakePackage(folder / "Plant.QDLX", {{"Plant.QDL", "new"}});
    MainWindow& w = Start();
    messages_.answers = {MessageAnswer::No};
    w.importFile(folder / "Plant.QDLX", true);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Plant.QDL        exists. Overwrite?"));
    EXPECT_EQ(ReadFile(existing), before);
    EXPECT_TRUE(fs::exists(folder / ".Plant.QDL_data/Old_1_a.jpg"));
    EXPECT_EQ(w.documentWindowCount(), 0);
}

// A package without a document named after it extracts nothing and reports No such file.
TEST_F(PackageCommandTest, APackageWithoutItsDocument) {
    const fs::path folder = root_ / "docs";
    fs::create_directories(folder);
    MakePackage(folder / "Plant.QDLX", {{"Other.QDL", "x"}});
    MainWindow& w = Start();
    w.importFile(folder / "Plant.QDLX", true);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("No such file")});
    EXPECT_EQ(test::ListTree(folder), std::vector<std::string>{"Plant.QDLX"});
}

class LogImportTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The converter accepts only content starting with LOG; it names the tester From log and
        // writes the sample document as the text. Anything else returns false without writing.
        logImporter_ = [this](const fs::path& log, const fs::path& text, TInstrumentData& id,
                              bool& writeFailed) {
            const auto bytes = platform::readFileBytes(log);
            if (!bytes || bytes->rfind("LOG", 0) != 0) return false;
            id.Name = "From log";
            Document doc = test::SampleDocument();
            writeFailed = !platform::writeFileAtomically(text, BuildDocumentText(doc));
            return !writeFailed;
        };
    }
};

// The import opens as #Import1#, unsaved and marked for temporary deletion, with FileName
// proposing a .QDL beside the log; the main window's instrument data stays empty although the
// converter set a name.
TEST_F(LogImportTest, ALogBecomesANewUnsavedDocument) {
    WriteFile(root_ / "logs" / "site.PQD", "LOG data");
    MainWindow& w = Start();
    dialogs_.openAnswers.push_back(root_ / "logs" / "site.PQD");
    w.action(Command::Import)->trigger();
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_EQ(w.documentWindowCount(), 1);
    ui::DocumentChildWindow& doc = Active(w);
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("#Import1#     (site.PQD)"));
    EXPECT_FALSE(doc.document().data.SavedToFile);
    EXPECT_TRUE(doc.document().data.DeleteImportTemp);
    EXPECT_EQ(doc.document().data.FileName, root_ / "logs" / "site.QDL");
    EXPECT_EQ(w.instrumentData().Name, "");  // the log names no tester of this computer
    EXPECT_TRUE(fs::exists(paths_.resultsDir() / "#Import1#"));
    EXPECT_EQ(TreeNames(doc),
              (std::vector<std::string>{"All items", "Plant", "Board", "F1", "M1"}));

    // The first save asks for a name and removes the temporary text.
    dialogs_.saveAnswers.push_back(root_ / "logs" / "site.QDL");
    w.saveActiveDocument();
    EXPECT_TRUE(fs::exists(root_ / "logs" / "site.QDL"));
    EXPECT_FALSE(fs::exists(paths_.resultsDir() / "#Import1#"));
    EXPECT_TRUE(doc.document().data.SavedToFile);
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("site.QDL"));
}

// Open sends plant.pqd to the converter, and its window caption is just the file name.
TEST_F(LogImportTest, OpenRoutesLogsByTheirEnding) {
    WriteFile(root_ / "logs" / "plant.pqd", "LOG");
    WriteFile(root_ / "logs" / "plant.Pqd", "not a document");
    MainWindow& w = Start();
    w.openDocument(root_ / "logs" / "plant.pqd");
    ASSERT_EQ(w.documentWindowCount(), 1);
    // From File > Open the caption has no prefix.
    EXPECT_EQ(Active(w).windowTitle(), QStringLiteral("plant.pqd"));
    EXPECT_EQ(Active(w).document().data.FileName, root_ / "logs" / "plant.QDL");
    // A mixed-case ending is read as a document file.
    messages_.shown.clear();
    w.openDocument(root_ / "logs" / "plant.Pqd");
    // importCount stays at 1, so the mixed-case file did not go through the converter.
    EXPECT_EQ(w.importCount(), 1);
}

// Content not starting with LOG makes the converter fail, shown as Cannot read, with no temporary
// file left behind.
TEST_F(LogImportTest, AnUnreadableLogShowsAReadErrorAndOpensNothing) {
    WriteFile(root_ / "logs" / "bad.PQD", "garbage");
    MainWindow& w = Start();
    w.importFile(root_ / "logs" / "bad.PQD", true);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("Cannot read")});
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_FALSE(fs::exists(paths_.resultsDir() / "#Import1#"));
}

// Uses the program's own converter on a small log; the structure names House and Kitchen board
// become the tree, and the tester name goes only into the document.
TEST_F(MainWindowTest, TheProgramsLogConverterImportsARealLog) {
    const std::string log =
        ">>MWH<<\r\n01.27\r\n02.Installation tester\r\n03.QT 640\r\n>>>SER\r\n"
        ">>MST<<\r\n0001\r\nFFFF\r\nFFFF\r\nHouse\r\n01\r\n>+<\r\n"
        "0002\r\n0001\r\nFFFF\r\nKitchen board\r\n02\r\n>+<\r\n>>>SER\r\n";
    WriteFile(root_ / "logs" / "site.PQD", log);
    logImporter_ = ProgramLogImporter(std::make_shared<BracedKeyTexts>());
    MainWindow& w = Start();
    w.openDocument(root_ / "logs" / "site.PQD");
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_EQ(w.documentWindowCount(), 1);
    ui::DocumentChildWindow& doc = Active(w);
    EXPECT_EQ(TreeNames(doc), (std::vector<std::string>{"All items", "House", "Kitchen board"}));
    EXPECT_EQ(doc.document().data.InstrumentData.Name, "Installation tester");
    EXPECT_EQ(w.instrumentData().Name, "");  // the main window's tester is untouched
    EXPECT_FALSE(doc.document().data.SavedToFile);

    // A file that is not there at all is a read error, not a write error.
    w.importFile(root_ / "logs" / "gone.PQD", true);
    EXPECT_TRUE(messages_.shown.empty());  // a missing file: Import does nothing
}

// The windows are built directly from a two-key language file; the wait title is kTitle, fifteen
// spaces and the wait text, or ** with an empty language file.
TEST_F(MainWindowTest, WaitWindowsAndAboutBox) {
    UiTexts texts(std::make_shared<LanguageFile>(LanguageFile::fromText(
                      "[Language]\nmsgWait_20=Please wait\nlabVers_12=Version:\n")),
                  1252);
    StartupWaitWindow wait(texts);
    EXPECT_EQ(wait.windowTitle(), kTitle + QString(15, ' ') + "Please wait");
    EXPECT_EQ(wait.programNameLabel()->text(), kTitle + "  4.36");
    UiTexts none(std::make_shared<LanguageFile>(), 1252);
    EXPECT_EQ(StartupWaitWindow(none).windowTitle(), kTitle + QString(15, ' ') + "**");
    WaitProcessWindow process(texts);
    EXPECT_EQ(process.windowTitle(), kTitle);
    EXPECT_EQ(process.panel()->text(), QStringLiteral("Please wait"));

    AboutDialog about(texts, urls_, messages_);
    EXPECT_EQ(about.productTitleLabel()->text(), kTitle);
    // With a working opener the link is recorded with no message; with succeed false the box reads
    // Can not open plus the link, captioned Error.
    about.openLink(about.webLink(), QString::fromLatin1(kMakerWebSite));
    EXPECT_EQ(urls_.opened.back(), QUrl(QString::fromLatin1(kMakerWebSite)));
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_TRUE(about.webLink()->styleSheet().contains(QStringLiteral("maroon")));
    urls_.succeed = false;
    const QString mail = QStringLiteral("mailto:") + QString::fromLatin1(kMakerMailAddress);
    about.openLink(about.mailLink(), mail);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Can not open " + mail);
    EXPECT_EQ(messages_.shown[0].caption, QStringLiteral("Error"));
}

// Shows that the wait window with a zero pause neither blocks start-up nor shows a message.
TEST_F(MainWindowTest, StartUpWithTheWaitWindowAndNoPause) {
    auto services = Services();
    services.showWaitWindow = true;
    services.waitPauseMs = 0;
    const auto result = StartQuendral(services, {});
    EXPECT_FALSE(result.endRequested);
    EXPECT_TRUE(messages_.shown.empty());
}

// The program's document window behind the main window's commands, on the
// shipped example document.
class DocumentWindowCommandTest : public MainWindowTest {
  protected:
    // Replacing the short English texts with the program's own file makes result rows read exactly
    // as the user sees them.
    void SetUp() override {
        MainWindowTest::SetUp();
        // The program's own English texts, so result rows read as the user sees them.
        fs::copy_file(fs::path(QUENDRAL_SOURCE_DIR) / "resources" / "lang" / "English.ini",
                      paths_.resourceDir / "lang" / "English.ini",
                      fs::copy_options::overwrite_existing);
    }

    static fs::path Example() {
        return fs::path(QUENDRAL_SOURCE_DIR) / "examples" / "Installation.QDL";
    }

    // A copy of the example in the test folder, so saves never touch it.
    fs::path ExampleCopy() {
        // A copy under the test root, so saves never change the shipped example.
        const fs::path file = root_ / "docs" / "Installation.QDL";
        fs::create_directories(file.parent_path());
        fs::copy_file(Example(), file);
        return file;
    }

    // Returns the first item with that name in tree order; names such as Insulation occur twice,
    // so the first one wins. The const_cast is needed because the visitor gets const pointers.
    static TreeItem* ByName(Document& doc, const std::string& name) {
        TreeItem* found = nullptr;
        doc.tree.forEachInTreeOrder([&](const TreeItem* item) {
            if (!found && item->record().Name == name) found = const_cast<TreeItem*>(item);
        });
        return found;
    }
};

TEST_F(DocumentWindowCommandTest, TheExampleOpensWithItsResultsAndVerdicts) {
    MainWindow& w = Start({QString::fromStdString(Example().string())});
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_EQ(w.documentWindowCount(), 1);
    ui::DocumentChildWindow& doc = Active(w);
    EXPECT_EQ(TreeNames(doc), (std::vector<std::string>{
                                  "All Items", "Riverside Bakery", "DB1 Main board", "Voltage",
                                  "F1 Lighting", "Continuity PE", "Insulation", "Loop L-PE",
                                  "F2 Sockets kitchen", "Insulation", "Loop L-PE", "RCD1 30 mA",
                                  "RCD trip time", "RCD auto test", "Earth electrode", "Earth R"}));
    // Selecting the Object fills the table with every measurement below it,
    // numbered in tree order, as the headless row builder computes them.
    Document& d = doc.document();
    TreeItem* object = ByName(d, "Riverside Bakery");
    doc.selectItem(object);
    ResultsRows expected;
    // expected is built separately by ResultsRows from the same tree, mode and sub-items, so the
    // table and the headless builder must agree.
    expected.Renumber(d.tree, object, doc.detailMode(), doc.subItems());
    EXPECT_EQ(doc.rows().rowTotal(), expected.rowTotal());
    std::vector<std::string> numbered;
    for (const TreeItem* item : doc.rows().numberedItems())
        numbered.push_back(item->parent()->record().Name + "/" + item->record().Name);
    EXPECT_EQ(numbered,
              (std::vector<std::string>{"DB1 Main board/Voltage", "F1 Lighting/Continuity PE",
                                        "F1 Lighting/Insulation", "F1 Lighting/Loop L-PE",
                                        "F2 Sockets kitchen/Insulation",
                                        "F2 Sockets kitchen/Loop L-PE", "RCD1 30 mA/RCD trip time",
                                        "RCD1 30 mA/RCD auto test", "Earth electrode/Earth R"}));
    // The failing insulation fails its circuit; the board keeps the verdict
    // of its own measurement, and the Object has none to judge.
    EXPECT_EQ(ByName(d, "F2 Sockets kitchen")->firstChild()->record().Status, isFail);
    EXPECT_EQ(ByName(d, "F2 Sockets kitchen")->record().Status, isFail);
    EXPECT_EQ(ByName(d, "F1 Lighting")->record().Status, isPass);
    EXPECT_EQ(ByName(d, "RCD1 30 mA")->record().Status, isPass);
    EXPECT_EQ(ByName(d, "DB1 Main board")->record().Status, isPass);
    EXPECT_EQ(object->record().Status, isNothingToJudge);
}

// Saving the unchanged example must reproduce its bytes, and reopening the copy numbers nine
// measurements again.
TEST_F(DocumentWindowCommandTest, SaveAsOfTheExampleWritesTheSameBytes) {
    const fs::path original = ExampleCopy();
    MainWindow& w = Start({QString::fromStdString(original.string())});
    const fs::path copy = root_ / "out" / "Copy.QDL";
    fs::create_directories(copy.parent_path());
    dialogs_.saveAnswers.push_back(copy);
    w.action(Command::FileSaveAs)->trigger();
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(ReadFile(copy), ReadFile(original));
    EXPECT_EQ(Active(w).windowTitle(), QStringLiteral("Copy.QDL"));
    EXPECT_FALSE(Active(w).document().data.Modified);

    w.action(Command::FileClose)->trigger();  // saved: no question
    EXPECT_EQ(w.documentWindowCount(), 0);
    w.openDocument(copy);
    EXPECT_EQ(BuildDocumentText(Active(w).document()), ReadFile(original));
    EXPECT_EQ(Active(w).rows().numberedCount(), 9);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(DocumentWindowCommandTest, CopyGivesTheTabSeparatedRowsOfTheSelection) {
    MainWindow& w = Start({QString::fromStdString(Example().string())});
    ui::DocumentChildWindow& doc = Active(w);
    doc.selectItem(ByName(doc.document(), "Earth electrode"));
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    // Select All moves the focus to the results grid, so the edit menu update then enables Copy.
    w.action(Command::EditSelectAll)->setEnabled(true);  // the focus rule is tested below
    w.action(Command::EditSelectAll)->trigger();
    EXPECT_TRUE(doc.resultsGrid()->hasFocus());
    w.updateEditMenu();
    ASSERT_TRUE(w.action(Command::EditCopy)->isEnabled());
    QApplication::clipboard()->clear();
    w.action(Command::EditCopy)->trigger();
    // Number and text cells separated by a tab, lines by CR LF; at Full the
    // value lines keep their indentation.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "1\tRiverside Bakery / Earth electrode      PASS\r\n"
              "\tEarth resistance: 2-wire      PASS\r\n"
              "\t  R: 3.5Ohm\r\n"
              "\t    Limit: 10Ohm\r\n"
              "\t    System TN/TT");
}

// With the tree focused, Copy and Select All are off; moving the focus to the results grid turns
// both on.
TEST_F(DocumentWindowCommandTest, CopyAndSelectAllNeedTheFocusedResultsTable) {
    MainWindow& w = Start({QString::fromStdString(Example().string())});
    ui::DocumentChildWindow& doc = Active(w);
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    doc.treeView()->setFocus();
    w.updateEditMenu();
    EXPECT_FALSE(w.action(Command::EditCopy)->isEnabled());
    EXPECT_FALSE(w.action(Command::EditSelectAll)->isEnabled());
    doc.resultsGrid()->setFocus();
    w.updateEditMenu();
    EXPECT_TRUE(w.action(Command::EditCopy)->isEnabled());
    EXPECT_TRUE(w.action(Command::EditSelectAll)->isEnabled());
}

// Voltage has no curve, so DrawGraph is off; child(1) of F1 Lighting has one, and the scripted
// action rejects the modal graph dialog it opens.
TEST_F(DocumentWindowCommandTest, DrawGraphFollowsTheSelectedItem) {
    MainWindow& w = Start({QString::fromStdString(Example().string())});
    ui::DocumentChildWindow& doc = Active(w);
    Document& d = doc.document();
    doc.selectItem(ByName(d, "Voltage"));
    EXPECT_FALSE(w.action(Command::DrawGraph)->isEnabled());
    doc.selectItem(ByName(d, "F1 Lighting")->child(1));  // the insulation with its curve
    EXPECT_TRUE(w.action(Command::DrawGraph)->isEnabled());
    bool shown = false;
    test::OnNextModalDialog([&shown](QDialog& dialog) {
        shown = true;
        dialog.reject();
    });
    w.action(Command::DrawGraph)->trigger();
    EXPECT_TRUE(shown);
    // Commands whose subsystems are not built stay disabled.
    for (const Command c :
         {Command::Export, Command::PVAnalyse, Command::CreateReport, Command::StructNew,
          Command::StructDelete, Command::AddFuse, Command::HeaderSetUp, Command::StructurePreview})
        EXPECT_FALSE(w.action(c)->isEnabled()) << w.action(c)->objectName().toStdString();
}

// A document with one measurement holding `record`, its tester's hardware
// version `hardware`.
fs::path WriteOneMeasurement(const fs::path& file, const std::string& record,
                             const std::string& hardware) {
    // child(1) of Board is M1, after F1; its records are replaced by the one given. EXPECT_TRUE
    // lets the caller go on after a failed save.
    Document doc = test::SampleDocument();
    doc.data.InstrumentData.HardwareVersion = hardware;
    doc.tree.root()->firstChild()->firstChild()->child(1)->record().FP_String = {record};
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(SaveDocument(doc, file).ok);
    return file;
}

// -NZ gives NEWZELAND and -AUS gives AUS, while 3.10 and -AU1 give no variant; only NEWZELAND
// changes the last result line.
TEST_F(DocumentWindowCommandTest, ADocumentsMarketVariantComesFromItsHardwareVersion) {
    // The same loop record judged against a current limit, or for New
    // Zealand against an impedance limit.
    const std::string loop = "F;4;0;0;B;16;0.4;2.3;";
    struct Case {
        std::string hardware;
        std::string variant;
    };
    const std::vector<Case> cases = {
        {"3.10", ""},
        {"2.05-NZ", "NEWZELAND"},
        {"2.05-AUS", "AUS"},
        // "-AU1" is a New Zealand tester only when the tester itself says so.
        {"2.05-AU1", ""}};
    MainWindow& w = Start();
    std::vector<std::vector<std::string>> texts;
    for (const Case& c : cases) {
        w.openDocument(
            WriteOneMeasurement(root_ / "docs" / (c.hardware + ".QDL"), loop, c.hardware));
        ui::DocumentChildWindow& doc = Active(w);
        EXPECT_EQ(doc.document().data.InstrumentData.MarketVariant, c.variant) << c.hardware;
        texts.push_back(ByName(doc.document(), "M1")->record().ResText);
    }
    EXPECT_TRUE(messages_.shown.empty());
    ASSERT_EQ(texts.size(), 4u);
    ASSERT_FALSE(texts[0].empty());
    EXPECT_EQ(texts[0].back(), "X#PR#L3Isc limit: 2.3A");
    EXPECT_EQ(texts[1].back(), "X#PR#L3Z_lim: 2.3#S258");
    EXPECT_EQ(texts[2], texts[0]);  // "AUS" is not "Aus"
    EXPECT_EQ(texts[3], texts[0]);
}

// The document still opens, and one notice follows once loading is done.
TEST_F(DocumentWindowCommandTest, UnknownRecordContentIsReportedAfterTheLoad) {
    MainWindow& w = Start();
    w.openDocument(WriteOneMeasurement(root_ / "docs" / "Odd.QDL", "F;1;230;V;", "3.10"));
    EXPECT_EQ(w.documentWindowCount(), 1);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text,
              QStringLiteral("The document holds measurements that this version of Quendral does "
                             "not fully know; some results may be shown incompletely."));
}

// Removing the folder after opening makes the save on close fail; the window stays open, Modified
// is kept, and the message is the program's own English text copied in by SetUp.
TEST_F(DocumentWindowCommandTest, AFailedSaveOnCloseKeepsTheDocumentOpenAndModified) {
    const fs::path folder = root_ / "gone";
    const fs::path file =
        WriteOneMeasurement(folder / "Plant.QDL", "F;1;0;0;1;0;0;230;229;1;50;", "3.10");
    MainWindow& w = Start({QString::fromStdString(file.string())});
    Active(w).document().tree.root()->firstChild()->record().Name = "Changed";
    Active(w).document().data.Modified = true;
    fs::remove_all(folder);  // the save cannot be written now
    messages_.answers = {MessageAnswer::Yes};
    w.action(Command::FileClose)->trigger();
    EXPECT_EQ(w.documentWindowCount(), 1);
    EXPECT_TRUE(Active(w).document().data.Modified);
    EXPECT_EQ(messages_.texts().back(), QStringLiteral("The file cannot be written."));
}

// Yes with a queued target writes the document there; its bytes equal the opened copy, since the
// tree was not edited.
TEST_F(DocumentWindowCommandTest, ANewDocumentAsksOnceAndIsSavedUnderTheChosenName) {
    const fs::path file = ExampleCopy();
    MainWindow& w = Start({QString::fromStdString(file.string())});
    TDocumentData& data = Active(w).document().data;
    data.SavedToFile = false;  // as after a download or an import
    data.Modified = true;
    const fs::path target = root_ / "out" / "New.QDL";
    fs::create_directories(target.parent_path());
    dialogs_.saveAnswers.push_back(target);
    messages_.answers = {MessageAnswer::Yes};
    w.action(Command::FileClose)->trigger();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].question);
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_EQ(ReadFile(target), ReadFile(file));
}

// No closes the document and deletes the temporary file named in ImportTempFile from the results
// folder.
TEST_F(DocumentWindowCommandTest, GivingUpAnImportRemovesItsTemporaryText) {
    const fs::path file = ExampleCopy();
    MainWindow& w = Start({QString::fromStdString(file.string())});
    TDocumentData& data = Active(w).document().data;
    data.SavedToFile = false;
    WriteFile(paths_.resultsDir() / "#Import1#", "temporary");
    data.ImportTempFile = "#Import1#";
    messages_.answers = {MessageAnswer::No};
    w.action(Command::FileClose)->trigger();
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_FALSE(fs::exists(paths_.resultsDir() / "#Import1#"));
}

}  // namespace
}  // namespace quendral::app
