#pragma once
// The main window: the MDI frame of the document windows, its menus and tool
// bars, the document commands (Open, Save, Save As, Import, Close, Exit), the
// recent-file list, the window list, help, and the Options, Language and About
// dialogs.
//
// A command whose subsystem is not built stays disabled: a subsystem makes its
// commands available with setCommandHandler, and from then on the command
// follows its enabling rules.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DocumentWindow.h"
#include "app/LanguageChoice.h"
#include "app/OptionsSettings.h"
#include "app/RecentFiles.h"
#include "app/StartupSettings.h"
#include "instrument/ModelTable.h"
#include "model/ItemRecords.h"
#include "platform/ProgramPaths.h"
#include "platform/SettingsStore.h"
#include "results/text/ResultMarkup.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace quendral::app {

class AboutDialog;
class FileDialogs;
class LanguageDialog;
class MessageService;
class OptionsDialog;
class UiTexts;
class UrlOpener;

enum class Command {
    FileOpen,
    FileClose,
    FileSave,
    FileSaveAs,
    HeaderSetUp,
    LightReportPreview,
    StructurePreview,
    CreateReport,
    PreviewReport,
    PrintReportToPdf,
    DrawGraph,
    Export,
    PVAnalyse,
    Import,
    Exit,
    EditCopy,
    EditSelectAll,
    SendStructure,
    DownLoad,
    InstrumentData,
    PVModules,
    StructNew,
    StructDelete,
    StructRedefineAll,
    StructNames,
    AddObject,  // AddObject to AddString: item kinds 1 to 17, in kind order
    AddBlock,
    AddLightningRod,
    AddMPE,
    AddFuse,
    AddRCD,
    AddElectrode,
    AddConnectionEl,
    AddConnectionMPE,
    AddEarthing,
    AddFloor,
    AddRoom,
    AddTable,
    AddConnection,
    AddInverter,
    AddPanel,
    AddString,
    MoveUpDown,
    ConfigPort,
    ConfigLanguage,
    ConfigOptions,
    WindowCascade,
    WindowTileHorizontally,
    WindowTileVertically,
    WindowMinimizeAll,
    HelpContents,
    HelpIndex,
    HelpAbout,
    Count
};

// Converts an instrument log (".PQD") into document text in `documentText`,
// filling `identity` (the imported document's, never the main window's) from
// the log; false when the log cannot be read or the text cannot be written
// (then `writeFailed` tells which).
using InstrumentLogImporter =
    std::function<bool(const std::filesystem::path& log, const std::filesystem::path& documentText,
                       TInstrumentData& identity, bool& writeFailed)>;

struct MainWindowContext {
    platform::ProgramPaths paths;
    platform::SettingsStore* settings = nullptr;
    MessageService* messages = nullptr;
    FileDialogs* fileDialogs = nullptr;
    UrlOpener* urls = nullptr;
    // Makes document windows; without one the document commands stay disabled.
    DocumentWindowFactory* documents = nullptr;
    // Converts instrument logs; without one ".PQD" files are not offered.
    InstrumentLogImporter logImporter;
    // Clears the stored default item names (at exit after a language change).
    std::function<void()> clearDefaultItemNames;
    LanguageSetup language;
    std::shared_ptr<const UiTexts> texts;
    LanguageList languages;
    int initialLanguageIndex = -1;
};

class MainWindow : public QMainWindow, public DocumentWindowHost {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowContext context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Commands.
    QAction* action(Command command) const;
    // Makes a command of another subsystem available; it then follows its rules.
    void setCommandHandler(Command command, std::function<void()> handler);
    bool commandAvailable(Command command) const;
    // The caption and the enabled state of the tool buttons from the current state.
    void updateMainControls() override;
    // The enabled state the entries of a menu get when it opens.
    void updateFileMenu();
    void updateEditMenu();
    void updateStructureMenu();
    void updateInstrumentMenu();
    void updateWindowMenu();
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* windowMenu() const { return windowMenu_; }
    QMenu* modelMenu() const { return modelMenu_; }
    QToolBar* standardToolBar() const { return toolBars_[0]; }
    QAction* sendButton() const { return sendButton_; }
    // The delete button of the add-item tool bar: it follows the add rules of
    // the selected item, while Structure > Delete item follows its menu rule.
    QAction* deleteButton() const { return deleteButton_; }
    const std::array<QToolBar*, 3>& toolBars() const { return toolBars_; }

    // Document commands.
    void openDocument(const std::filesystem::path& file);                 // File > Open
    void importFile(const std::filesystem::path& file, bool fromImport);  // File > Import
    void saveActiveDocument();                                            // File > Save
    void saveActiveDocumentAs();                                          // File > Save As
    // File > Save for a given window (made the active one); true only when
    // the document was written, false after a cancelled name or a failed write.
    bool saveDocumentWindow(DocumentWindow& window) override;
    void closeActiveDocument();  // File > Close
    // Program exit; true when the program may end.
    bool confirmExit();
    // Makes a document window for `fileName` (New Structure, downloads and
    // imports use it too): caption prefix as the factory describes; nullptr
    // without a document window factory.
    DocumentWindow* createDocumentWindow(const std::filesystem::path& fileName,
                                         const QString& captionPrefix);

    // Documents.
    QMdiArea* mdiArea() const { return mdiArea_; }
    const std::vector<DocumentWindow*>& documentWindows() const { return windows_; }
    int documentWindowCount() const { return static_cast<int>(windows_.size()); }
    DocumentWindow* activeDocumentWindow() const;
    DocumentWindow* saveTargetWindow() const { return saveTarget_; }
    // The recent-file entries of the File menu (visible ones first).
    std::vector<QAction*> recentFileActions() const;
    // The document entries of the Window menu.
    std::vector<QAction*> windowListActions() const;

    // State other subsystems read and write.
    const RecentFileList& recentFiles() const { return recentFiles_; }
    RecentFileList& recentFiles() { return recentFiles_; }
    // The numbered texts "text0" to "text600" of the result-text markup.
    const NumberedTexts& numberedTexts() const override { return numbered_; }
    const std::string& numberedText(int number) const;  // empty outside 0 to 600
    const LanguageSetup& language() const { return context_.language; }
    const std::string& startLanguageName() const { return startLanguageName_; }
    const LogoPaths& logos() const { return logos_; }
    LogoPaths& logos() { return logos_; }
    TInstrumentData& instrumentData() { return instrumentData_; }
    // Instrument > Model: the checked model and the protocol generation.
    instrument::ModelMenu& instrumentModels() { return models_; }
    const instrument::ModelMenu& instrumentModels() const { return models_; }
    std::uint8_t protocolGeneration() const { return models_.ProtocolGeneration(); }
    const std::string& checkedModel() const { return models_.CheckedToken(); }
    // The click handler of a model item: checks, stores, refreshes the commands.
    void checkModel(std::string_view token);
    // Shows the check mark of the checked model after identification checked
    // one without its click handler.
    void refreshModelMenu();
    QAction* modelAction(std::string_view token) const;
    bool portOpen() const { return portOpen_; }
    void setPortOpen(bool open);
    int documentSequence() const { return documentSequence_; }
    int downloadCount() const { return downloadCount_; }
    int importCount() const { return importCount_; }
    int newStructureCount() const { return newStructureCount_; }
    // The running numbers of downloads ("#DownLoad" + n + "#") and of new
    // structures: each call raises the count and returns the new value.
    int nextDownloadNumber() { return ++downloadCount_; }
    int nextNewStructureNumber() { return ++newStructureCount_; }
    // Whether the selected measurement is a PV curve (set by result decoding).
    void setPvCurveTest(std::function<bool(const TStructItemData&)> test);

    // Dialogs that live for the whole run.
    OptionsDialog& optionsDialog() const { return *options_; }
    LanguageDialog& languageDialog() const { return *languageDialog_; }
    AboutDialog& aboutDialog() const { return *about_; }
    void showOptions();     // Config > Options
    void chooseLanguage();  // Config > Language
    void showHelp(bool index);

    // DocumentWindowHost.
    MessageService& messages() override { return *context_.messages; }
    const UiTexts& texts() const override { return *context_.texts; }
    const platform::ProgramPaths& paths() const override { return context_.paths; }
    void documentWindowClosed(DocumentWindow& window) override;
    platform::SettingsStore& settings() override { return *context_.settings; }

    // The rows the tool bars are laid out in for a window `widthPx` wide.
    void arrangeToolBars(int widthPx);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createModelMenu();
    void loadSettings();
    void setCommandEnabled(Command command, bool ruleAllows);
    void runCommand(Command command);
    QString appTitle() const;
    void fileOpenCommand();
    void importCommand();
    void saveDocumentTo(DocumentWindow& window, const std::filesystem::path& target);
    void importPackage(const std::filesystem::path& package);
    void importLog(const std::filesystem::path& log, bool fromImport);
    void tileWindows(Qt::Orientation orientation);
    QString openFilter() const;
    QString importFilter() const;

    MainWindowContext context_;
    QMdiArea* mdiArea_ = nullptr;
    std::array<QAction*, static_cast<std::size_t>(Command::Count)> actions_{};
    std::array<std::function<void()>, static_cast<std::size_t>(Command::Count)> handlers_{};
    std::array<bool, static_cast<std::size_t>(Command::Count)> available_{};
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* instrumentMenu_ = nullptr;
    QMenu* modelMenu_ = nullptr;
    QMenu* structureMenu_ = nullptr;
    QMenu* addItemMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QAction* sendButton_ = nullptr;
    QAction* deleteButton_ = nullptr;
    std::array<QAction*, RecentFileList::kShownEntries> recentActions_{};
    std::array<QAction*, 13> windowListActions_{};
    QActionGroup* modelGroup_ = nullptr;
    std::vector<std::pair<std::string, QAction*>> modelActions_;
    instrument::ModelMenu models_;
    std::array<QToolBar*, 3> toolBars_{};
    std::vector<int> toolBarRows_;
    std::unique_ptr<OptionsDialog> options_;
    std::unique_ptr<LanguageDialog> languageDialog_;
    std::unique_ptr<AboutDialog> about_;

    std::vector<DocumentWindow*> windows_;
    DocumentWindow* saveTarget_ = nullptr;
    RecentFileList recentFiles_;
    NumberedTexts numbered_;
    std::string startLanguageName_;
    LogoPaths logos_;
    TInstrumentData instrumentData_;
    bool portOpen_ = false;
    int documentSequence_ = 0;
    int downloadCount_ = 0;
    int importCount_ = 0;
    int newStructureCount_ = 0;
    std::function<bool(const TStructItemData&)> pvCurveTest_;
    bool exiting_ = false;
    bool lastSaveWritten_ = false;
};

}  // namespace quendral::app
