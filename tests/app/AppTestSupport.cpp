/*
 * Shared support for the application tests. A gtest global environment creates one QApplication
 * before the first test and deletes it after the last. TempDir gives each fixture a folder that is
 * removed with its contents. The message and file-dialog services answer from queues that tests
 * fill in the order the program will ask, recording every call for later checks. Builders write a
 * resource folder, program folders and a small sample document. OnNextModalDialog defers its
 * action through a zero-delay timer so it runs once a modal dialog's event loop is up.
 */
#include "AppTestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "document/DocumentFile.h"

namespace fs = std::filesystem;

namespace quendral::app::test {

namespace {

// Widget tests need one QApplication for the whole run.
class QtEnvironment : public ::testing::Environment {
  public:
    // argc and argv are static because QApplication keeps references to them for its whole life;
    // locals would be gone once SetUp returns.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

// Registering during static initialisation makes gtest run SetUp before the first test and
// TearDown after the last; gtest owns the environment object from here on.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quendral-app-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder; if it fails, path_ stays empty.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing when the folder is already gone
    // or cannot be fully removed.
    std::error_code ec;
    // Links inside are removed, never followed.
    fs::remove_all(path_, ec);
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string rather than an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ListTree(const fs::path& folder) {
    std::vector<std::string> names;
    // Iterator errors go into ec, so a folder that does not exist yields an empty list instead of
    // an exception.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() || it->is_symlink())
            names.push_back(fs::relative(it->path(), folder).string());
    }
    // Sorting removes the file system's own order, so tests can compare against literal vectors.
    std::sort(names.begin(), names.end());
    return names;
}

// Information boxes are recorded with question false and never take a scripted answer.
void ScriptedMessages::inform(const QString& text, const QString& caption, MessageKind) {
    shown.push_back({text, caption, false});
}

MessageAnswer ScriptedMessages::ask(const QString& text, const QString& caption,
                                    QuestionButtons buttons) {
    shown.push_back({text, caption, true});
    // An unscripted question fails the test but still returns the declining answer: Cancel when
    // the box has a Cancel button, otherwise No.
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return buttons == QuestionButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::No;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<QString> ScriptedMessages::texts() const {
    std::vector<QString> result;
    for (const auto& m : shown)
        result.push_back(m.text);
    return result;
}

// Each call records its filter; an empty queue answers nullopt like a cancelled dialog. A queued
// nullopt also cancels, so a test can script a cancel followed by a path.
std::optional<fs::path> ScriptedFileDialogs::openFile(const QString&, const fs::path&,
                                                      const QString& filter) {
    openFilters.push_back(filter);
    if (openAnswers.empty()) return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

std::optional<fs::path> ScriptedFileDialogs::saveFile(const QString&, const fs::path& preset,
                                                      const QString&, const QString&) {
    // The preset the program proposes is recorded, so tests can check which file name was offered.
    savePresets.push_back(preset);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

// One ENGLISH section naming English.ini and the help file that MakeResources creates; tests
// append further sections to offer more languages.
std::string DefaultMainIni() {
    return "[Quendral]\nversion=4.36\n\n[ENGLISH]\nfile=English.ini\ndispname=English\n"
           "helpfile=Quendral HELP.html\ncodepage=1252\n";
}

// text0 and text600 back the numbered-text checks in MainWindowTest, where a missing key reads as
// ** and number 601 reads as empty.
std::string EnglishTexts() {
    return "mmFile_15=&File\nmmEdit_15=&Edit\nmmInstrument_15=&Instrument\n"
           "mmStructure_15=&Structure\nmmConfig_15=&Config\nmmWindow_15=&Window\n"
           "mmHelp_15=&Help\nmmFileOpen_15=&Open...\nmmFileSave_15=&Save\n"
           "OpenFileHint_30=Open file\nmbcConfirmation_20=Confirmation\n"
           "msgTerminate_35=End?\nmsgWantSaveFile_50=Save new?\n"
           "msgWantSaveChanges_50=Save changes?\nmsgFileNotExist_35=No such file\n"
           "msgWriteError_35=Cannot write\nmsgReadError_35=Cannot read\n"
           "msgNewFunct_35=Unknown results\n"
           "msgOverWriteFile_50=exists. Overwrite?\nmsgBadPackage_35=Bad package\n"
           "msgChangeLanguage_70=Language changes at next start\n"
           "msgLangError_30=Language not listed\nmsgWait_20=Please wait\n"
           "mmInstrModelAutoFind_15=Auto Find\nAllItems_15=All items\n"
           "text0=zero\ntext600=six hundred\n";
}

// With englishKeys nullopt, lang/ stays empty, which start-up tests use to reach the language
// error; otherwise a [Language] header is placed before the keys.
fs::path MakeResources(const fs::path& folder, const std::string& mainIni,
                       const std::optional<std::string>& englishKeys) {
    WriteFile(folder / "Quendral_Main.ini", mainIni);
    fs::create_directories(folder / "lang");
    fs::create_directories(folder / "help");
    WriteFile(folder / "help" / "Quendral HELP.html", "<html><body>help</body></html>\n");
    if (englishKeys) WriteFile(folder / "lang" / "English.ini", "[Language]\n" + *englishKeys);
    return folder;
}

// createWritableFolders runs here so the data and config folders exist before start-up;
// resourceDir is only named, since MakeResources fills it.
platform::ProgramPaths MakePaths(const fs::path& root) {
    platform::ProgramPaths paths;
    paths.resourceDir = root / "resources";
    paths.dataDir = root / "data";
    paths.configDir = root / "config";
    paths.createWritableFolders();
    return paths;
}

Document SampleDocument() {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All items");
    // IDs come from the document in the order of the add calls, and each item is appended as the
    // last child, so tree order is All items, Plant, Board, F1, M1.
    auto add = [&doc](TreeItem* parent, std::int32_t kind, const std::string& name) {
        TStructItemData r;
        r.ID = doc.newItemID();
        r.Type = kind;
        r.Name = name;
        return doc.tree.addLastChild(parent, TItemsData(r));
    };
    TreeItem* plant = add(root, ikObject, "Plant");
    TreeItem* board = add(plant, ikBlock, "Board");
    add(board, ikFuse, "F1");
    TreeItem* m = add(board, ikMeasurement, "M1");
    // A real voltage record (TN/TT supply, 230 V), so the document decodes cleanly.
    m->record().FP_String.push_back("F;1;0;0;1;0;0;230;229;1;50;");
    doc.data.InstrumentData.Name = "Tester";
    doc.data.OperatorData.Operator1 = "Anna";
    return doc;
}

// ASSERT_TRUE inside a void helper returns only from this helper; the calling test keeps running
// after a failed save.
void WriteSampleDocument(const fs::path& file) {
    Document doc = SampleDocument();
    const auto result = SaveDocument(doc, file);
    ASSERT_TRUE(result.ok);
}

void OnNextModalDialog(std::function<void(QDialog&)> act) {
    // A zero-delay timer fires only once an event loop runs, here the modal dialog's own, so the
    // lookup finds the dialog opened by the call that follows.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog shown";
            return;
        }
        act(*dialog);
        // Only a still-visible dialog is accepted, so act may close or reject it itself.
        if (dialog->isVisible()) dialog->accept();
    });
}

}  // namespace quendral::app::test
