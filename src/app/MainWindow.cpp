/*
 * The program's main frame. A table of commands becomes actions, menus and tool bars, and every
 * action goes through runCommand, which prefers an installed handler over the built-in cases.
 * Whether an action is enabled combines two inputs in setCommandEnabled: available_ (some code can
 * run the command) and the rule functions fed with the state of the MDI area and the active
 * document window. Document windows are tracked in windows_. They come from opened files,
 * converted instrument logs or extracted packages, are saved through saveDocumentTo, and are
 * closed one by one by confirmExit before the settings are written.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <system_error>

#include "app/AboutDialog.h"
#include "app/CommandRules.h"
#include "app/Icons.h"
#include "app/LanguageDialog.h"
#include "app/MessageBoxes.h"
#include "app/OptionsDialog.h"
#include "app/PackageImport.h"
#include "app/ProductConstants.h"
#include "app/Services.h"
#include "app/UiTexts.h"
#include "document/edit/ItemKinds.h"
#include "model/AttachmentFolder.h"

namespace fs = std::filesystem;

namespace quendral::app {

namespace {

// One row of the command table; createActions turns each row into a QAction.
struct CommandInfo {
    Command command;
    const char* name;          // component name of the menu entry or tool button
    std::string_view caption;  // language key of the menu caption; empty: none
    std::string_view hint;     // language key of the tool button's hint; empty: none
    IconId icon;
    const char* shortcut;  // empty: none
};

// Each command needs exactly one row. actions_ is filled by the row's command, not by its
// position, so a command left out would keep a null action slot. The static_assert below checks
// only the count.
constexpr CommandInfo kCommands[] = {
    {Command::FileOpen, "mmFileOpen", LK("mmFileOpen_15"), LK("OpenFileHint_30"), IconId::Open,
     "Ctrl+O"},
    {Command::FileClose, "mmFileClose", LK("mmFileClose_15"), {}, IconId::Close, ""},
    {Command::FileSave, "mmFileSave", LK("mmFileSave_15"), LK("SaveFileHint_30"), IconId::Save,
     "Ctrl+S"},
    {Command::FileSaveAs, "mmFileSaveAs", LK("mmFileSaveAs_15"), {}, IconId::SaveAs, ""},
    {Command::HeaderSetUp, "mmFileHeadSetUp", LK("mmFileHeadSetUp_15"), {}, IconId::Options, ""},
    {Command::LightReportPreview, "mmFilePreview", LK("mmFilePreview_15"),
     LK("RepPrintPrevHint_30"), IconId::ViewLightReport, ""},
    {Command::StructurePreview, "mmFilePrintStructure", LK("mmFilePrintStructure_15"),
     LK("StrPrintPrevHint_30"), IconId::ViewStructure, ""},
    {Command::CreateReport, "mmFileCreatPROrep", LK("mmFilePROCreate_15"),
     LK("CreateReportHint_30"), IconId::CreateReport, ""},
    {Command::PreviewReport, "mmFilePrevPROrep", LK("mmFilePROPreview_15"),
     LK("PreviewReportHint_30"), IconId::PreviewReport, ""},
    {Command::PrintReportToPdf, "mmFilePrintPROreporttoPDF", {}, {}, IconId::Export, ""},
    {Command::DrawGraph, "mmFileDrawGraph", LK("mmFileDrawGraph_15"), LK("DrawGraphHint_30"),
     IconId::Graph, ""},
    {Command::Export, "mmFileExport", LK("mmFileExport_15"), {}, IconId::Export, ""},
    {Command::PVAnalyse, "mmFilePVAnalyse", LK("mmFilePVAnalyse_15"), LK("PVAnalyse_15"),
     IconId::PVAnalyse, ""},
    {Command::Import, "mmFileImport", LK("mmFileImport_15"), {}, IconId::Import, ""},
    {Command::Exit, "mmFileExit", LK("mmFileExit_15"), LK("ExitHint_30"), IconId::Exit, ""},
    {Command::EditCopy, "mmEditCopy", LK("mmEditCopyErg_15"), {}, IconId::Copy, "Ctrl+C"},
    {Command::EditSelectAll,
     "mmEditSelAll",
     LK("mmEditSelAll_15"),
     {},
     IconId::SelectAll,
     "Ctrl+A"},
    {Command::SendStructure, "mmInstrSendStruct", LK("mmInstrSendStr_15"), LK("SendStructHint_30"),
     IconId::Send, ""},
    {Command::DownLoad, "mmInstrDownLoad", LK("mmInstrDwnLoad_15"), LK("DownLoadHint_30"),
     IconId::DownLoad, ""},
    {Command::InstrumentData,
     "mmInstrInstrData",
     LK("mmInstrData_15"),
     {},
     IconId::InstrumentData,
     ""},
    {Command::PVModules, "mmInstrPVModuls", LK("mmInstrPVModul_15"), {}, IconId::PVModules, ""},
    {Command::StructNew, "mmStructNew", LK("mmStructNew_15"), LK("NewStructHint_30"), IconId::New,
     "Ctrl+N"},
    {Command::StructDelete, "mmStructDelIitem", LK("mmStructDelIitem_15"), LK("DelItemHint_30"),
     IconId::Delete, ""},
    {Command::StructRedefineAll,
     "mmStructRedefAll",
     LK("mmStructRedefAll_15"),
     {},
     IconId::ViewStructure,
     ""},
    {Command::StructNames, "mmStructName", LK("mmStructName_15"), {}, IconId::AddTable, ""},
    {Command::AddObject, "mmStrAddObject", LK("mmStrAddObject_15"), LK("AddObjectHint_30"),
     IconId::AddObject, ""},
    {Command::AddBlock, "mmStrAddBlock", LK("mmStrAddBlock_15"), LK("AddBlockHint_30"),
     IconId::AddBlock, ""},
    {Command::AddLightningRod, "mmStrAddLightRod", LK("mmStrAddLightRod_15"),
     LK("AddLightRodHint_30"), IconId::AddLightningRod, ""},
    {Command::AddMPE, "mmStrAddMPE", LK("mmStrAddMPE_15"), LK("AddMPEHint_30"), IconId::AddMPE, ""},
    {Command::AddFuse, "mmStrAddFuse", LK("mmStrAddFuse_15"), LK("AddFuseHint_30"), IconId::AddFuse,
     ""},
    {Command::AddRCD, "mmStrAddRCD", LK("mmStrAddRCD_15"), LK("AddRCDHint_30"), IconId::AddRCD, ""},
    {Command::AddElectrode, "mmStrAddElectr", LK("mmStrAddElectr_15"), LK("AddElectrHint_30"),
     IconId::AddElectrode, ""},
    {Command::AddConnectionEl, "mmStrAddConnectEl", LK("mmStrAddConnectEl_15"),
     LK("AddConnElHint_30"), IconId::AddConnectionEl, ""},
    {Command::AddConnectionMPE, "mmStrAddConnectMPE", LK("mmStrAddConnectMPE_15"),
     LK("AddConnMPEHint_30"), IconId::AddConnectionMPE, ""},
    {Command::AddEarthing, "mmStrAddEarthing", LK("mmStrAddEarthing_15"), LK("AddEartHint_30"),
     IconId::AddEarthing, ""},
    {Command::AddFloor, "mmStrAddFloor", LK("mmStrAddFloor_15"), LK("AddFloorHint_30"),
     IconId::AddFloor, ""},
    {Command::AddRoom, "mmStrAddRoom", LK("mmStrAddRoom_15"), LK("AddRoomHint_30"), IconId::AddRoom,
     ""},
    {Command::AddTable, "mmStrAddTable", LK("mmStrAddTable_15"), LK("AddTableHint_30"),
     IconId::AddTable, ""},
    {Command::AddConnection, "mmStrAddConnection", LK("mmStrAddConnect_15"), LK("AddConnHint_30"),
     IconId::AddConnection, ""},
    {Command::AddInverter, "mmStrAddInverter", LK("mmStrAddInverter_15"), LK("AddInverterHint_30"),
     IconId::AddInverter, ""},
    {Command::AddPanel, "mmStrAddPanel", LK("mmStrAddPanel_15"), LK("AddPanelHint_30"),
     IconId::AddPanel, ""},
    {Command::AddString, "mmStrAddString", LK("mmStrAddString_15"), LK("AddStringHint_30"),
     IconId::AddString, ""},
    {Command::MoveUpDown, "tbnMoveUpDn", {}, LK("MovelTemHint_30"), IconId::MoveUpDown, ""},
    {Command::ConfigPort, "mmConfigPort", LK("mmConfigPort_15"), {}, IconId::ComPort, ""},
    {Command::ConfigLanguage,
     "mmConfigLanguage",
     LK("mmConfigLanguage_15"),
     {},
     IconId::Language,
     ""},
    {Command::ConfigOptions, "mmConfigOptions", LK("mmConfigOptions_15"), {}, IconId::Options, ""},
    {Command::WindowCascade, "mmWinCascade", LK("mmWinCascade_15"), {}, IconId::Cascade, ""},
    {Command::WindowTileHorizontally,
     "mmWinHoriz",
     LK("mmWinHoriz_15"),
     {},
     IconId::TileHorizontally,
     ""},
    {Command::WindowTileVertically,
     "mmWinVertic",
     LK("mmWinVertic_15"),
     {},
     IconId::TileVertically,
     ""},
    {Command::WindowMinimizeAll,
     "mmWinMinimize",
     LK("mmWinMinimize_15"),
     {},
     IconId::MinimizeAll,
     ""},
    {Command::HelpContents,
     "mmHelpContents",
     LK("mmHelpContents_15"),
     {},
     IconId::HelpContents,
     "F1"},
    {Command::HelpIndex, "mmHelpIndex", LK("mmHelpIndex_15"), {}, IconId::HelpContents, ""},
    {Command::HelpAbout, "mmHelpAbout", LK("mmHelpAbout_15"), {}, IconId::About, ""},
};
static_assert(std::size(kCommands) == static_cast<std::size_t>(Command::Count));

constexpr std::size_t idx(Command c) {
    return static_cast<std::size_t>(c);
}

// Compares the last three characters of the whole path string. "x.pqd" and "x.PQD" match and
// "x.Pqd" does not; no dot is checked, so a name that merely ends in "pqd" matches too.
bool hasPqdEnding(const fs::path& file) {
    // The last three characters, all upper or all lower case: plant.Pqd is a document.
    const std::string text = file.string();
    if (text.size() < 3) return false;
    const std::string tail = text.substr(text.size() - 3);
    return tail == "PQD" || tail == "pqd";
}

}  // namespace

MainWindow::MainWindow(MainWindowContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(appTitle());
    setWindowIcon(ProgramIcon(IconId::Program));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setBackground(QColor(0x6f, 0x80, 0x92));
    setCentralWidget(mdiArea_);
    // Switching the active document window recomputes every enable state.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { updateMainControls(); });

    // chooseLanguage overwrites this, and confirmExit compares it with the running language to
    // tell whether the language was changed during this run.
    startLanguageName_ = context_.language.languageName;
    // Menus and tool bars add the actions, sendButton_ and deleteButton_ that createActions makes,
    // so it must run first. createModelMenu needs modelMenu_, which createMenus creates.
    createActions();
    createMenus();
    createToolBars();
    createModelMenu();

    options_ = std::make_unique<OptionsDialog>(texts(), this);
    languageDialog_ = std::make_unique<LanguageDialog>(texts(), context_.languages,
                                                       context_.initialLanguageIndex, this);
    about_ = std::make_unique<AboutDialog>(texts(), *context_.urls, messages(), this);

    // The commands of this layer; the document commands need document windows.
    for (const Command c : {Command::Exit, Command::ConfigLanguage, Command::ConfigOptions,
                            Command::WindowCascade, Command::WindowTileHorizontally,
                            Command::WindowTileVertically, Command::WindowMinimizeAll,
                            Command::HelpContents, Command::HelpIndex, Command::HelpAbout})
        available_[idx(c)] = true;
    // Document commands become available only when a document factory is given. Send, Download,
    // the Add commands and the other unlisted commands stay unavailable until setCommandHandler
    // installs a handler.
    if (context_.documents) {
        for (const Command c :
             {Command::FileOpen, Command::FileClose, Command::FileSave, Command::FileSaveAs,
              Command::Import, Command::EditCopy, Command::EditSelectAll, Command::DrawGraph})
            available_[idx(c)] = true;
    }
    action(Command::HelpIndex)->setVisible(context_.language.helpIndexOffered);

    // Runs after options_ exists, because it fills that dialog, and after createModelMenu, so
    // refreshModelMenu finds the model actions to check.
    loadSettings();
    numbered_ = NumberedTexts(texts().texts());
    statusBar()->setSizeGripEnabled(true);
    resize(1100, 760);
    // First full pass of enable states, once every action, menu and dialog exists.
    updateMainControls();
    // Copy and Select All follow the input focus (the results table must
    // have it), also for their shortcuts.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateEditMenu(); });
}

MainWindow::~MainWindow() {
    // Closing the frame deactivates the document windows; nothing of this
    // window may answer that any more.
    QObject::disconnect(mdiArea_, nullptr, this, nullptr);
    QObject::disconnect(qApp, nullptr, this, nullptr);
    // Each document window still open is told to forget this host before the frame goes away.
    for (auto* window : windows_)
        window->forgetHost();
}

QString MainWindow::appTitle() const {
    return QString::fromUtf8(kApplicationTitle.data(),
                             static_cast<qsizetype>(kApplicationTitle.size()));
}

QAction* MainWindow::action(Command command) const {
    return actions_[idx(command)];
}

bool MainWindow::commandAvailable(Command command) const {
    return available_[idx(command)];
}

// A non-empty handler makes the command available and takes precedence over the built-in case in
// runCommand. An empty one makes it unavailable again, built-in commands included. The controls
// are refreshed at once.
void MainWindow::setCommandHandler(Command command, std::function<void()> handler) {
    handlers_[idx(command)] = std::move(handler);
    available_[idx(command)] = static_cast<bool>(handlers_[idx(command)]);
    updateMainControls();
}

// A rule can only disable. For example, Save with its rule true but no document factory stays
// disabled.
void MainWindow::setCommandEnabled(Command command, bool ruleAllows) {
    action(command)->setEnabled(ruleAllows && commandAvailable(command));
}

void MainWindow::runCommand(Command command) {
    // An unavailable command does nothing even when called directly, not only through a disabled
    // action.
    if (!commandAvailable(command)) return;
    if (handlers_[idx(command)]) {
        handlers_[idx(command)]();
        return;
    }
    switch (command) {
        case Command::FileOpen:
            fileOpenCommand();
            break;
        case Command::FileClose:
            closeActiveDocument();
            break;
        case Command::FileSave:
            saveActiveDocument();
            break;
        case Command::FileSaveAs:
            saveActiveDocumentAs();
            break;
        case Command::Import:
            importCommand();
            break;
        case Command::EditCopy:
            if (DocumentWindow* window = activeDocumentWindow()) window->copySelection();
            break;
        case Command::EditSelectAll:
            if (DocumentWindow* window = activeDocumentWindow()) window->selectAllResults();
            break;
        case Command::DrawGraph:
            // Checked again at run time, so a stale enabled state cannot draw a graph the window
            // cannot show.
            if (DocumentWindow* window = activeDocumentWindow(); window && window->canShowGraph())
                window->showGraph();
            break;
        case Command::Exit:
            close();
            break;
        case Command::ConfigLanguage:
            chooseLanguage();
            break;
        case Command::ConfigOptions:
            showOptions();
            break;
        case Command::WindowCascade:
            mdiArea_->cascadeSubWindows();
            break;
        case Command::WindowTileHorizontally:
            tileWindows(Qt::Horizontal);
            break;
        case Command::WindowTileVertically:
            tileWindows(Qt::Vertical);
            break;
        case Command::WindowMinimizeAll:
            for (auto* w : mdiArea_->subWindowList())
                w->showMinimized();
            break;
        case Command::HelpContents:
            showHelp(false);
            break;
        case Command::HelpIndex:
            showHelp(true);
            break;
        case Command::HelpAbout:
            about_->exec();
            break;
        // Commands without a case here can run only through an installed handler, and without one
        // they are unavailable.
        default:
            break;
    }
}

void MainWindow::createActions() {
    for (const auto& info : kCommands) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(info.name));
        // A row with an empty caption key gets no caption here; PrintReportToPdf is then given a
        // fixed English text.
        if (!info.caption.empty()) a->setText(texts().GetLangText(info.caption));
        if (info.command == Command::PrintReportToPdf)
            a->setText(QStringLiteral("Print PRO report to PDF"));  // never translated
        if (!info.hint.empty()) {
            a->setToolTip(texts().GetLangText(info.hint));
            a->setStatusTip(a->toolTip());
            // Tool-button-only commands such as MoveUpDown have no caption key, so their hint
            // becomes their text.
            if (info.caption.empty()) a->setText(a->toolTip());
        }
        a->setIcon(ProgramIcon(info.icon));
        // An empty shortcut string starts with its terminating zero, so no shortcut is set.
        if (*info.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
        const Command command = info.command;
        // Menu entry, shortcut and tool button all go through runCommand, so availability and
        // handlers apply to each of them alike.
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        actions_[idx(info.command)] = a;
    }
    // The Send tool button has a stricter rule than Instrument > Send Structure.
    sendButton_ = new QAction(action(Command::SendStructure)->icon(),
                              action(Command::SendStructure)->text(), this);
    sendButton_->setObjectName(QStringLiteral("tbnSend"));
    sendButton_->setToolTip(action(Command::SendStructure)->toolTip());
    connect(sendButton_, &QAction::triggered, this, [this] { runCommand(Command::SendStructure); });
    deleteButton_ = new QAction(action(Command::StructDelete)->icon(),
                                action(Command::StructDelete)->text(), this);
    deleteButton_->setObjectName(QStringLiteral("tbnDeleteGen"));
    deleteButton_->setToolTip(action(Command::StructDelete)->toolTip());
    connect(deleteButton_, &QAction::triggered, this,
            [this] { runCommand(Command::StructDelete); });
    action(Command::MoveUpDown)->setCheckable(true);
    // NoRole keeps Qt from moving these entries into a platform application menu by their text.
    action(Command::FileOpen)->setMenuRole(QAction::NoRole);
    action(Command::HelpAbout)->setMenuRole(QAction::NoRole);
    action(Command::Exit)->setMenuRole(QAction::NoRole);
}

void MainWindow::createMenus() {
    auto* bar = menuBar();
    fileMenu_ = bar->addMenu(texts().GetLangText("mmFile_15"));
    fileMenu_->setObjectName(QStringLiteral("mmFile"));
    for (const Command c :
         {Command::FileOpen, Command::FileClose, Command::FileSave, Command::FileSaveAs})
        fileMenu_->addAction(action(c));
    fileMenu_->addSeparator();
    for (const Command c :
         {Command::HeaderSetUp, Command::LightReportPreview, Command::StructurePreview})
        fileMenu_->addAction(action(c));
    fileMenu_->addSeparator();
    for (const Command c :
         {Command::CreateReport, Command::PreviewReport, Command::PrintReportToPdf})
        fileMenu_->addAction(action(c));
    fileMenu_->addSeparator();
    for (const Command c : {Command::DrawGraph, Command::Export, Command::PVAnalyse})
        fileMenu_->addAction(action(c));
    fileMenu_->addSeparator();
    fileMenu_->addAction(action(Command::Import));
    fileMenu_->addSeparator();
    fileMenu_->addAction(action(Command::Exit));
    // Kept so updateFileMenu can hide the separator when there are no recent files.
    recentSeparator_ = fileMenu_->addSeparator();
    for (std::size_t k = 0; k < recentActions_.size(); ++k) {
        auto* a = fileMenu_->addAction(QString());
        a->setObjectName(QStringLiteral("mmRecentFile%1").arg(k + 1));
        // Entry k reads the recent list when it is clicked, so it opens whatever is k-th at that
        // moment. An index past the end does nothing.
        connect(a, &QAction::triggered, this, [this, k] {
            const auto shown = recentFiles_.newest();
            if (k < shown.size()) openDocument(fs::path(shown[k]));
        });
        recentActions_[k] = a;
    }
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);

    editMenu_ = bar->addMenu(texts().GetLangText("mmEdit_15"));
    editMenu_->setObjectName(QStringLiteral("mmEdit"));
    editMenu_->addAction(action(Command::EditCopy));
    editMenu_->addAction(action(Command::EditSelectAll));
    connect(editMenu_, &QMenu::aboutToShow, this, &MainWindow::updateEditMenu);

    instrumentMenu_ = bar->addMenu(texts().GetLangText("mmInstrument_15"));
    instrumentMenu_->setObjectName(QStringLiteral("mmInstrument"));
    for (const Command c :
         {Command::SendStructure, Command::DownLoad, Command::InstrumentData, Command::PVModules})
        instrumentMenu_->addAction(action(c));
    instrumentMenu_->addSeparator();
    modelMenu_ = instrumentMenu_->addMenu(texts().GetLangText("mmInstrModel_15"));
    modelMenu_->setObjectName(QStringLiteral("mmInstrModel"));
    connect(instrumentMenu_, &QMenu::aboutToShow, this, &MainWindow::updateInstrumentMenu);

    structureMenu_ = bar->addMenu(texts().GetLangText("mmStructure_15"));
    structureMenu_->setObjectName(QStringLiteral("mmStructure"));
    structureMenu_->addAction(action(Command::StructNew));
    addItemMenu_ = structureMenu_->addMenu(texts().GetLangText("mmStructAddIitem_15"));
    addItemMenu_->setObjectName(QStringLiteral("mmStructAddIitem"));
    // Relies on AddObject through AddString being consecutive in Command; updateStructureMenu
    // walks the same range.
    for (int c = idx(Command::AddObject); c <= static_cast<int>(idx(Command::AddString)); ++c)
        addItemMenu_->addAction(actions_[static_cast<std::size_t>(c)]);
    structureMenu_->addAction(action(Command::StructDelete));
    structureMenu_->addAction(action(Command::StructRedefineAll));
    structureMenu_->addAction(action(Command::StructNames));
    connect(structureMenu_, &QMenu::aboutToShow, this, &MainWindow::updateStructureMenu);

    auto* configMenu = bar->addMenu(texts().GetLangText("mmConfig_15"));
    configMenu->setObjectName(QStringLiteral("mmConfig"));
    configMenu->addAction(action(Command::ConfigPort));
    configMenu->addAction(action(Command::ConfigLanguage));
    configMenu->addAction(action(Command::ConfigOptions));

    windowMenu_ = bar->addMenu(texts().GetLangText("mmWindow_15"));
    windowMenu_->setObjectName(QStringLiteral("mmWindow"));
    for (const Command c : {Command::WindowCascade, Command::WindowTileHorizontally,
                            Command::WindowTileVertically, Command::WindowMinimizeAll})
        windowMenu_->addAction(action(c));
    windowMenu_->addSeparator();
    for (std::size_t i = 0; i < windowListActions_.size(); ++i) {
        auto* a = windowMenu_->addAction(QString());
        a->setObjectName(QStringLiteral("mmWindowList%1").arg(i + 1));
        a->setCheckable(true);
        a->setVisible(false);
        // The entry carries the document's tag in data() and finds the window by that tag when
        // clicked, so the entry of a window closed meanwhile does nothing.
        connect(a, &QAction::triggered, this, [this, a] {
            const int tag = a->data().toInt();
            for (auto* w : windows_)
                if (w->tag() == tag) {
                    mdiArea_->setActiveSubWindow(w->subWindow());
                    break;
                }
        });
        windowListActions_[i] = a;
    }
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);

    auto* helpMenu = bar->addMenu(texts().GetLangText("mmHelp_15"));
    helpMenu->setObjectName(QStringLiteral("mmHelp"));
    for (const Command c : {Command::HelpContents, Command::HelpIndex, Command::HelpAbout})
        helpMenu->addAction(action(c));
}

void MainWindow::createToolBars() {
    // Command::Count marks a separator. SendStructure and StructDelete put the separate
    // tool-button actions on the bar instead of the menu actions.
    auto makeBar = [this](const char* name, std::initializer_list<Command> commands) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setWindowTitle(QString::fromLatin1(name));
        bar->setIconSize(QSize(24, 24));
        bar->setMovable(false);
        for (const Command c : commands) {
            if (c == Command::Count)
                bar->addSeparator();
            else if (c == Command::SendStructure)
                bar->addAction(sendButton_);
            else if (c == Command::StructDelete)
                bar->addAction(deleteButton_);
            else
                bar->addAction(action(c));
        }
        addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    constexpr Command sep = Command::Count;
    toolBars_[0] = makeBar(
        "tbStandard",
        {Command::StructNew, Command::FileOpen, Command::FileSave, sep, Command::DownLoad,
         Command::SendStructure, sep, Command::StructurePreview, Command::LightReportPreview, sep,
         Command::DrawGraph, Command::PVAnalyse, Command::MoveUpDown, sep, Command::Exit});
    // The General bar holds every Add command in enum order, then Delete after a separator.
    toolBars_[1] =
        makeBar("tbToolBar_Gen",
                {Command::AddObject, Command::AddBlock, Command::AddLightningRod, Command::AddMPE,
                 Command::AddFuse, Command::AddRCD, Command::AddElectrode, Command::AddConnectionEl,
                 Command::AddConnectionMPE, Command::AddEarthing, Command::AddFloor,
                 Command::AddRoom, Command::AddTable, Command::AddConnection, Command::AddInverter,
                 Command::AddPanel, Command::AddString, sep, Command::StructDelete});
    toolBars_[2] = makeBar("tbReport", {Command::CreateReport, Command::PreviewReport});
}

// Builds an exclusive group of checkable model entries, so checking one unchecks the rest. Every
// model gets an action and a token entry in modelActions_, but only visible ones are put in the
// menu.
void MainWindow::createModelMenu() {
    modelGroup_ = new QActionGroup(this);
    modelGroup_->setExclusive(true);
    for (const auto& item : models_.Items(texts().texts())) {
        auto* a = new QAction(texts().fromBytes(item.caption), this);
        a->setObjectName(QString::fromStdString(item.token));
        a->setCheckable(true);
        modelGroup_->addAction(a);
        // A hidden model stays in the group: the saved setting can still check it.
        if (item.visible) {
            // A visible Auto Find entry is set apart from the models above it by a separator.
            if (item.token == instrument::kAutoFindToken) modelMenu_->addSeparator();
            modelMenu_->addAction(a);
        }
        const std::string token = item.token;
        // The token is copied into the lambda, because the item it came from does not live as long
        // as the connection.
        connect(a, &QAction::triggered, this, [this, token] { checkModel(token); });
        modelActions_.emplace_back(item.token, a);
    }
    refreshModelMenu();
}

QAction* MainWindow::modelAction(std::string_view token) const {
    // Linear search by token; null for a token that has no action.
    for (const auto& [t, a] : modelActions_)
        if (t == token) return a;
    return nullptr;
}

void MainWindow::refreshModelMenu() {
    // Only sets a check: the exclusive group clears the previous one. A checked token with no
    // action leaves the menu as it was.
    if (QAction* a = modelAction(models_.CheckedToken())) a->setChecked(true);
}

// Reads logos, recent files, the checked model and the option values from the settings store, then
// checks the stored model in the menu.
void MainWindow::loadSettings() {
    auto& settings = *context_.settings;
    logos_ = ReadLogoPaths(settings);
    recentFiles_.load(settings);
    models_.LoadSetting(settings);
    refreshModelMenu();
    OptionsValues values;
    LoadOptions(settings, values);
    options_->setValues(values);
}

const std::string& MainWindow::numberedText(int number) const {
    // A static empty string keeps the returned reference valid when the number has no text.
    static const std::string none;
    const std::string* text = numbered_.Find(number);
    return text ? *text : none;
}

void MainWindow::checkModel(std::string_view token) {
    // Click returns false when the click changed nothing; then the menu and controls are left
    // alone.
    if (!models_.Click(token, *context_.settings)) return;
    refreshModelMenu();
    updateMainControls();
}

void MainWindow::setPortOpen(bool open) {
    portOpen_ = open;
    updateMainControls();
}

void MainWindow::setPvCurveTest(std::function<bool(const TStructItemData&)> test) {
    pvCurveTest_ = std::move(test);
    updateMainControls();
}

DocumentWindow* MainWindow::activeDocumentWindow() const {
    // Falls back to the active sub-window when there is no current one. The result is null when
    // that sub-window is not one of the tracked document windows.
    QMdiSubWindow* current = mdiArea_->currentSubWindow();
    if (!current) current = mdiArea_->activeSubWindow();
    for (auto* w : windows_)
        if (w->subWindow() == current) return w;
    return nullptr;
}

void MainWindow::updateMainControls() {
    setWindowTitle(appTitle());
    if (about_) about_->setProductTitle(appTitle());
    DocumentWindow* active = activeDocumentWindow();
    MainControlInput in;
    in.documentWindowCount = documentWindowCount();
    in.hasActiveDocument = active != nullptr;
    in.selectedItem = active ? active->selectedItem() : nullptr;
    in.portOpen = portOpen_;
    in.checkedModel = checkedModel();
    in.isPvCurveMeasurement = pvCurveTest_;
    MainControlStates s;
    // If the rules throw, the function returns before any control changes, including the menu
    // refreshes further down.
    try {
        s = ComputeMainControls(in);
    } catch (...) {
        return;  // an undecodable record: the controls keep their state
    }
    // FileSave, StructurePreview and LightReportPreview are set again by updateFileMenu below, so
    // the file-menu rule is what finally stays.
    setCommandEnabled(Command::FileSave, s.save);
    setCommandEnabled(Command::StructurePreview, s.viewStructure);
    setCommandEnabled(Command::LightReportPreview, s.viewLightReport);
    // The Send tool button follows s.send, while the Send Structure menu entry gets its own rule
    // in updateInstrumentMenu.
    sendButton_->setEnabled(s.send && commandAvailable(Command::SendStructure));
    setCommandEnabled(Command::DownLoad, s.download);
    setCommandEnabled(Command::DrawGraph, s.graph);
    setCommandEnabled(Command::PVAnalyse, s.pvAnalyse);
    setCommandEnabled(Command::MoveUpDown, s.moveUpDown);
    // Move Up/Down is unchecked once the last document window is gone, so a later document does
    // not start in that mode.
    if (documentWindowCount() == 0) action(Command::MoveUpDown)->setChecked(false);
    setCommandEnabled(Command::CreateReport, s.createReport);
    setCommandEnabled(Command::PreviewReport, s.previewReport);
    // Entries that only their menu decides are still refreshed here, so a
    // shortcut or a tool button never acts on a state that no longer holds.
    updateFileMenu();
    updateEditMenu();
    updateStructureMenu();
    updateInstrumentMenu();
    // These commands have no rule, so availability alone decides whether they are enabled.
    for (const Command c :
         {Command::FileOpen, Command::Import, Command::StructNew, Command::InstrumentData,
          Command::ConfigPort, Command::HeaderSetUp, Command::StructNames, Command::Exit,
          Command::ConfigLanguage, Command::ConfigOptions, Command::HelpContents,
          Command::HelpIndex, Command::HelpAbout})
        setCommandEnabled(c, true);
    // The window commands need any sub-window, not only a tracked document window.
    const bool anyWindow = !mdiArea_->subWindowList().isEmpty();
    for (const Command c : {Command::WindowCascade, Command::WindowTileHorizontally,
                            Command::WindowTileVertically, Command::WindowMinimizeAll})
        setCommandEnabled(c, anyWindow);
}

void MainWindow::updateFileMenu() {
    const DocumentWindow* active = activeDocumentWindow();
    // The sub-window count and whether the active document shows its results table decide the file
    // entries.
    const auto s = ComputeFileMenu(static_cast<int>(mdiArea_->subWindowList().size()),
                                   active && active->resultsTableVisible());
    setCommandEnabled(Command::FileClose, s.close);
    setCommandEnabled(Command::FileSave, s.save);
    setCommandEnabled(Command::FileSaveAs, s.saveAs);
    setCommandEnabled(Command::LightReportPreview, s.lightReportPreview);
    setCommandEnabled(Command::StructurePreview, s.structurePreview);
    setCommandEnabled(Command::PrintReportToPdf, s.printReportToPdf);
    setCommandEnabled(Command::Export, s.exportResults);
    const auto shown = recentFiles_.newest();
    recentSeparator_->setVisible(!shown.empty());
    for (std::size_t k = 0; k < recentActions_.size(); ++k) {
        if (k < shown.size()) {
            // The caption is decoded as a local file name, and each '&' is doubled so Qt shows it
            // instead of taking it as a mnemonic: "A&B.QDL" shows as "A&B.QDL".
            recentActions_[k]->setText(
                QFile::decodeName(QByteArray::fromStdString(RecentFileCaption(k + 1, shown[k])))
                    .replace(QLatin1Char('&'), QStringLiteral("&&")));
            recentActions_[k]->setVisible(true);
        } else {
            recentActions_[k]->setVisible(false);
        }
    }
}

void MainWindow::updateEditMenu() {
    const DocumentWindow* active = activeDocumentWindow();
    // Copy and Select All are enabled or disabled together. The third input, focus in the results
    // table, is why the focus-change connection refreshes this menu.
    const bool on = ComputeEditMenu(static_cast<int>(mdiArea_->subWindowList().size()),
                                    active && active->resultsTableVisible(),
                                    active && active->resultsTableHasFocus());
    setCommandEnabled(Command::EditCopy, on);
    setCommandEnabled(Command::EditSelectAll, on);
}

void MainWindow::updateStructureMenu() {
    const DocumentWindow* active = activeDocumentWindow();
    const TStructItemData* selected = active ? active->selectedItem() : nullptr;
    // No selection counts as the root being selected.
    const bool rootSelected = !selected || selected->Type == ikRoot;
    const int windowCount = static_cast<int>(mdiArea_->subWindowList().size());
    const auto s = ComputeStructureMenu(windowCount, rootSelected);
    // The add entries and tool buttons follow the child rules of the selected item.
    const AddCommandStates add = ComputeAddCommands(active != nullptr && windowCount > 0,
                                                    active ? active->selectedTreeItem() : nullptr);
    for (int c = idx(Command::AddObject); c <= static_cast<int>(idx(Command::AddString)); ++c) {
        // The n-th Add command stands for kind ikObject + n, so AddBlock is ikObject + 1. The
        // Command order and the item-kind order must match for this mapping to hold.
        const std::int32_t kind = c - static_cast<int>(idx(Command::AddObject)) + ikObject;
        setCommandEnabled(static_cast<Command>(c),
                          std::find(add.kinds.begin(), add.kinds.end(), kind) != add.kinds.end());
    }
    // The Add Item submenu is enabled as a whole, apart from its entries, and only while AddObject
    // is available.
    addItemMenu_->menuAction()->setEnabled(s.addItem && commandAvailable(Command::AddObject));
    // The Delete tool button follows the add rules' deleteButtons, while the Delete menu entry
    // follows s.deleteItem below.
    deleteButton_->setEnabled(add.deleteButtons && commandAvailable(Command::StructDelete));
    setCommandEnabled(Command::StructRedefineAll, s.redefineAll);
    setCommandEnabled(Command::StructDelete, s.deleteItem);
}

void MainWindow::updateInstrumentMenu() {
    const auto s =
        ComputeInstrumentMenu(static_cast<int>(mdiArea_->subWindowList().size()), checkedModel());
    setCommandEnabled(Command::SendStructure, s.sendStructure);
    setCommandEnabled(Command::PVModules, s.pvModules);
}

void MainWindow::updateWindowMenu() {
    for (auto* a : windowListActions_) {
        // Every entry is hidden and unchecked first, so entries beyond the current window count
        // disappear.
        a->setVisible(false);
        a->setChecked(false);
    }
    // Active window first, then the others from the most recently used.
    auto order = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    // Reversed so the most recently activated windows come first; the current one is then moved to
    // the front.
    std::reverse(order.begin(), order.end());
    QMdiSubWindow* active = mdiArea_->currentSubWindow();
    if (active) {
        order.removeAll(active);
        order.prepend(active);
    }
    std::size_t shown = 0;
    for (auto* sub : order) {
        // At most kWindowListEntries windows are listed, and sub-windows that are not document
        // windows are skipped without using a slot.
        if (shown >= kWindowListEntries) break;
        DocumentWindow* doc = nullptr;
        for (auto* w : windows_)
            if (w->subWindow() == sub) doc = w;
        if (!doc) continue;
        auto* a = windowListActions_[shown++];
        // The entry shows only the document's file name, with '&' doubled for the same reason as
        // in the recent list.
        a->setText(PathToQString(doc->documentData().FileName.filename())
                       .replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setData(doc->tag());
        a->setChecked(sub == active);
        a->setVisible(true);
    }
}

std::vector<QAction*> MainWindow::recentFileActions() const {
    return {recentActions_.begin(), recentActions_.end()};
}

std::vector<QAction*> MainWindow::windowListActions() const {
    return {windowListActions_.begin(), windowListActions_.end()};
}

void MainWindow::tileWindows(Qt::Orientation orientation) {
    QList<QMdiSubWindow*> visible;
    for (auto* w : mdiArea_->subWindowList())
        if (!w->isMinimized() && w->isVisible()) visible.append(w);
    // Minimized and hidden windows are left where they are; with none visible nothing moves.
    if (visible.isEmpty()) return;
    const QRect area = mdiArea_->viewport()->rect();
    const int n = static_cast<int>(visible.size());
    for (int i = 0; i < n; ++i) {
        // showNormal first, so a maximized or minimized state does not override the new geometry.
        visible[i]->showNormal();
        // Horizontally: each window takes the full width, one above the other.
        if (orientation == Qt::Horizontal) {
            // Integer division: three windows in a 601 px high viewport get 200 px each at y 0,
            // 200 and 400, and the remaining pixel stays empty.
            const int h = area.height() / n;
            visible[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            visible[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}

QString MainWindow::openFilter() const {
    // Instrument logs are offered once a log converter is there.
    return context_.logImporter
               ? QString::fromLatin1(kOpenFilter.data(), static_cast<qsizetype>(kOpenFilter.size()))
               : QStringLiteral("Quendral Files (*.QDL *.qdl)");
}

QString MainWindow::importFilter() const {
    // Like openFilter, log files are offered only when a log converter is present.
    return context_.logImporter ? QString::fromLatin1(kImportFilter.data(),
                                                      static_cast<qsizetype>(kImportFilter.size()))
                                : QStringLiteral("Quendral Files (*.QDLX *.qdlx)");
}

void MainWindow::fileOpenCommand() {
    const auto file = context_.fileDialogs->openFile(texts().GetLangText("OpenTitle_15"),
                                                     paths().resultsDir(), openFilter());
    // A cancelled dialog gives no file, and nothing happens.
    if (file) openDocument(*file);
}

void MainWindow::importCommand() {
    const auto file = context_.fileDialogs->openFile(texts().GetLangText("OpenTitle_15"),
                                                     paths().resultsDir(), importFilter());
    if (file) importFile(*file, true);
}

DocumentWindow* MainWindow::createDocumentWindow(const fs::path& fileName,
                                                 const QString& captionPrefix) {
    // Without a document factory no window can be made, and callers treat the null as "nothing
    // opened".
    if (!context_.documents) return nullptr;
    // The sequence grows even when creation fails, so each window's number is unique but numbers
    // can be skipped.
    ++documentSequence_;
    DocumentWindow* window = context_.documents->createDocumentWindow(
        *mdiArea_, *this, fileName, captionPrefix, documentSequence_);
    if (!window) return nullptr;
    windows_.push_back(window);
    // New windows step down and right by the number already open.
    const int step = static_cast<int>(std::lround((documentWindowCount() - 1) * 17 * 1.35));
    window->subWindow()->move(step, step);
    // Pending events are handled before the caller starts loading into the new window.
    QApplication::processEvents();
    return window;
}

void MainWindow::openDocument(const fs::path& file) {
    // A log opened through File > Open goes to the converter as an open, not an import, so its
    // window gets no temporary-name prefix.
    if (hasPqdEnding(file) && context_.logImporter) {
        importLog(file, false);
        return;
    }
    std::error_code ec;
    // An error while checking counts as a missing file.
    if (!fs::is_regular_file(file, ec)) {
        messages().inform(texts().GetLangText("msgFileNotExist_35"), appTitle());
        return;
    }
    DocumentWindow* window = createDocumentWindow(file, QString());
    if (!window) return;
    // The window is busy and the wait cursor shows only while loading; both are reset before any
    // message appears.
    window->setBusy(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DocumentLoadOutcome outcome = window->loadDocument(file);
    QApplication::restoreOverrideCursor();
    window->setBusy(false);
    // The file is added to the recent list even when it turns out to be unreadable.
    recentFiles_.add(file.string());
    if (!outcome.readable) {
        // Nothing could be read at all: no empty window is left behind.
        messages().inform(
            texts().GetLangText("msgReadError_35") + QStringLiteral("\n") + PathToQString(file),
            appTitle(), MessageKind::Error);
        window->subWindow()->close();
        updateMainControls();
        return;
    }
    // Only a complete read records the file as the document's saved file. After a partial read the
    // document is not marked saved, so Save asks for a name.
    if (outcome.ok) {
        TDocumentData& data = window->documentData();
        data.FileName = file;
        data.SavedToFile = true;
    }
    updateMainControls();
    window->showDocument();
    updateMainControls();
    if (!outcome.ok) {
        // The reader stopped part-way: the window keeps what was read.
        messages().inform(QString::fromStdString(outcome.errorText), appTitle(),
                          MessageKind::Error);
        return;
    }
    if (outcome.unknownContent)
        messages().inform(texts().GetLangText("msgNewFunct_35"), appTitle());
}

void MainWindow::saveActiveDocument() {
    DocumentWindow* window = activeDocumentWindow();
    if (!window) return;
    // Remembered as the save target; documentWindowClosed clears it if this window closes.
    saveTarget_ = window;
    TDocumentData& data = window->documentData();
    // Reset so a cancel flag left by an earlier Save As does not count for this save.
    data.SaveCancelled = false;
    if (data.SavedToFile) {
        saveDocumentTo(*window, data.FileName);
        return;
    }
    saveActiveDocumentAs();
}

void MainWindow::saveActiveDocumentAs() {
    DocumentWindow* window = activeDocumentWindow();
    if (!window) return;
    saveTarget_ = window;
    TDocumentData& data = window->documentData();
    const auto target = context_.fileDialogs->saveFile(
        texts().GetLangText("SaveTitle_15"), data.FileName,
        QString::fromLatin1(kSaveAsFilter.data(), static_cast<qsizetype>(kSaveAsFilter.size())),
        QStringLiteral("QDL"));
    // A cancelled dialog is recorded in SaveCancelled, so callers can tell a cancel apart from a
    // failed write.
    if (!target) {
        data.SaveCancelled = true;
        return;
    }
    saveDocumentTo(*window, *target);
}

bool MainWindow::saveDocumentWindow(DocumentWindow& window) {
    mdiArea_->setActiveSubWindow(window.subWindow());
    // Returns false without saving when activation did not make this window the active document.
    if (activeDocumentWindow() != &window) return false;
    // Cleared first and set only by a successful saveDocumentTo, so a cancel or a write error both
    // give false.
    lastSaveWritten_ = false;
    saveActiveDocument();
    return lastSaveWritten_;
}

void MainWindow::saveDocumentTo(DocumentWindow& window, const fs::path& target) {
    TDocumentData& data = window.documentData();
    // Captured before the save, which may rename the document.
    const bool deleteDownloadTemp = data.DeleteDownloadTemp;
    const fs::path downloadTemp = data.DownloadTempFile;
    const bool deleteImportTemp = data.DeleteImportTemp;
    const fs::path importTemp = data.ImportTempFile;
    // On failure nothing below runs: the temporary files stay, and the name and saved state are
    // unchanged.
    if (!window.saveDocument(target)) {
        // Nothing was written: the temporary texts stay and the document
        // does not count as saved.
        messages().inform(texts().GetLangText("msgWriteError_35"), appTitle());
        return;
    }
    std::error_code ec;
    // Only the file name is used, inside the results folder, and removal errors are ignored. The
    // download flag stays set, while the import flag is cleared once handled.
    if (deleteDownloadTemp && !downloadTemp.empty())
        fs::remove(paths().resultsDir() / downloadTemp.filename(), ec);
    if (deleteImportTemp) {
        if (!importTemp.empty()) fs::remove(paths().resultsDir() / importTemp.filename(), ec);
        data.DeleteImportTemp = false;
    }
    // After a successful write the window caption, the document name, the saved flag and the
    // recent list all take the new target.
    window.subWindow()->setWindowTitle(PathToQString(target.filename()));
    data.FileName = target;
    data.SavedToFile = true;
    recentFiles_.add(target.string());
    lastSaveWritten_ = true;
    updateMainControls();
}

void MainWindow::importFile(const fs::path& file, bool fromImport) {
    std::error_code ec;
    // A file that does not exist only refreshes the controls. A file that is not a package is
    // ignored silently when there is no log converter.
    if (fs::exists(file, ec)) {
        if (IsPackageFile(file))
            importPackage(file);
        else if (context_.logImporter)
            importLog(file, fromImport);
    }
    updateMainControls();
}

void MainWindow::importPackage(const fs::path& package) {
    const DocumentPackage contents = DocumentPackage::inspect(package);
    // A package without a document gives the not-found notice. Any other problem gives the
    // bad-package error, and nothing is extracted.
    switch (contents.problem()) {
        case PackageProblem::None:
            break;
        case PackageProblem::NoDocument:
            messages().inform(texts().GetLangText("msgFileNotExist_35"), appTitle());
            return;
        default:
            messages().inform(texts().GetLangText("msgBadPackage_35"), appTitle(),
                              MessageKind::Error);
            return;
    }
    const fs::path& document = contents.targets().document;
    std::error_code ec;
    bool replace = false;
    if (fs::exists(document, ec)) {
        // The notice is the file name, eight spaces, then the overwrite question.
        const QString text = PathToQString(document.filename()) + QString(8, QLatin1Char(' ')) +
                             texts().GetLangText("msgOverWriteFile_50");
        if (messages().ask(text, texts().GetLangText("mbcConfirmation_20"),
                           QuestionButtons::YesNo) != MessageAnswer::Yes)
            return;
        replace = true;
        QApplication::processEvents();
    }
    std::string error;
    // The error text is filled in but not shown; the user sees only the generic write error.
    if (!contents.extract(replace, &error)) {
        messages().inform(texts().GetLangText("msgWriteError_35"), appTitle());
        return;
    }
    // The document is looked for again after extraction, because extract can report success
    // without producing it.
    if (!fs::exists(document, ec)) {
        messages().inform(texts().GetLangText("msgFileNotExist_35"), appTitle());
        return;
    }
    // Goes through openDocument, so the extracted document follows the same read, recent-list and
    // message rules as File > Open.
    openDocument(document);
}

void MainWindow::importLog(const fs::path& log, bool fromImport) {
    std::error_code ec;
    if (!fs::is_regular_file(log, ec)) {
        messages().inform(texts().GetLangText("msgFileNotExist_35"), appTitle());
        return;
    }
    // The counter is per run: the second import of a run uses "#Import2#" in the results folder.
    ++importCount_;
    const std::string tempName = "#Import" + std::to_string(importCount_) + "#";
    fs::create_directories(paths().resultsDir(), ec);
    const fs::path tempFile = paths().resultsDir() / tempName;
    // The log's identity belongs to the imported document only; the main
    // window keeps the identity of the tester it talked to.
    TInstrumentData identity;
    bool writeFailed = false;
    // The log is converted before a window is made: a log that cannot be
    // read leaves no empty document behind.
    if (!context_.logImporter(log, tempFile, identity, writeFailed)) {
        fs::remove(tempFile, ec);
        messages().inform(
            texts().GetLangText(writeFailed ? LK("msgWriteError_35") : LK("msgReadError_35")),
            appTitle(), MessageKind::Error);
        return;
    }
    fs::path documentName = log;
    // The document takes the log's path with a .QDL extension, e.g. site.pqd becomes site.QDL in
    // the log's folder; nothing is written there until a save.
    documentName.replace_extension(".QDL");
    DocumentWindow* window =
        createDocumentWindow(log, fromImport ? QString::fromStdString(tempName) : QString());
    if (!window) {
        fs::remove(tempFile, ec);
        return;
    }
    TDocumentData& data = window->documentData();
    data.FileName = documentName;
    data.ImportTempFile = tempName;
    data.InstrumentData = identity;
    window->setBusy(true);
    const DocumentLoadOutcome outcome = window->loadDocument(tempFile);
    window->setBusy(false);
    // Set again after loading, so whatever the load put into FileName is replaced by the .QDL
    // name.
    data.FileName = documentName;
    data.SavedToFile = false;
    // DeleteImportTemp makes the first successful save remove "#ImportN#" from the results folder.
    data.DeleteImportTemp = true;
    window->showDocument();
    updateMainControls();
    // Unlike openDocument, a failed or partial read still leaves the window shown with what was
    // read.
    if (!outcome.ok)
        messages().inform(QString::fromStdString(outcome.errorText), appTitle(),
                          MessageKind::Error);
    else if (outcome.unknownContent)
        messages().inform(texts().GetLangText("msgNewFunct_35"), appTitle());
}

void MainWindow::closeActiveDocument() {
    // Closing the sub-window is what eventually removes the document window from windows_.
    if (DocumentWindow* window = activeDocumentWindow()) window->subWindow()->close();
}

void MainWindow::documentWindowClosed(DocumentWindow& window) {
    std::erase(windows_, &window);
    // Cleared so the save target never points at a closed window.
    if (saveTarget_ == &window) saveTarget_ = nullptr;
    updateMainControls();
}

bool MainWindow::confirmExit() {
    if (messages().ask(texts().GetLangText("msgTerminate_35"),
                       texts().GetLangText("mbcConfirmation_20"),
                       QuestionButtons::YesNo) != MessageAnswer::Yes)
        return false;
    // At most one round per window open at the start. Each round closes the active document, or
    // else activates the last tracked one, and lets events run. A round in which windows_ does not
    // shrink, for example because a save was cancelled, stops the exit with false.
    const std::size_t rounds = windows_.size();
    for (std::size_t i = 0; i < rounds; ++i) {
        DocumentWindow* window = activeDocumentWindow();
        if (!window && !windows_.empty()) {
            mdiArea_->setActiveSubWindow(windows_.back()->subWindow());
            window = activeDocumentWindow();
        }
        if (!window) break;
        const std::size_t before = windows_.size();
        window->subWindow()->close();
        QApplication::processEvents();
        if (windows_.size() >= before) return false;
    }
    if (!windows_.empty()) return false;
    // The language was changed during this run, so the default item names are cleared when a
    // callback for that is given.
    if (startLanguageName_ != context_.language.languageName && context_.clearDefaultItemNames)
        context_.clearDefaultItemNames();
    // The model and recent-file settings are written only when the exit goes ahead.
    models_.SaveSetting(*context_.settings);
    recentFiles_.save(*context_.settings);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A second close event after a confirmed exit is accepted without asking again.
    if (exiting_) {
        event->accept();
        return;
    }
    if (confirmExit()) {
        exiting_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::showOptions() {
    // The options are stored only on OK.
    if (options_->exec() == QDialog::Accepted) SaveOptions(*context_.settings, options_->values());
}

void MainWindow::chooseLanguage() {
    if (languageDialog_->exec() != QDialog::Accepted) return;
    const auto changed = StoreLanguageChoice(*context_.settings, languageDialog_->languages(),
                                             languageDialog_->selectedIndex());
    if (!changed) return;
    messages().inform(texts().GetLangText("msgChangeLanguage_70"), appTitle());
    // From now on the name differs from the running language, which makes confirmExit clear the
    // default item names.
    startLanguageName_ = *changed;
}

void MainWindow::showHelp(bool index) {
    const fs::path& help = context_.language.helpFilePath;
    std::error_code ec;
    // An error while checking counts as a missing help file; the notice shows its path.
    if (!fs::is_regular_file(help, ec)) {
        messages().inform(
            texts().GetLangText("msgFileNotExist_35") + QStringLiteral("\n") + PathToQString(help),
            appTitle());
        return;
    }
    QUrl url = QUrl::fromLocalFile(PathToQString(help));
    // The index opens the same help file at a fixed anchor set as the URL fragment.
    if (index)
        url.setFragment(QString::fromLatin1(kHelpIndexAnchor.data(),
                                            static_cast<qsizetype>(kHelpIndexAnchor.size())));
    context_.urls->openUrl(url);
}

void MainWindow::arrangeToolBars(int widthPx) {
    // Left to right: Standard, General, Report; a bar that does not fit the
    // row starts the next one.
    std::vector<int> rows;
    int x = 0;
    int row = 0;
    for (auto* bar : toolBars_) {
        const int w = bar->sizeHint().width();
        // Widths 500, 700 and 100 in a 1000 px window give rows [0, 1, 1]: 500 + 700 overflows,
        // 700 + 100 fits. The first bar of a row never breaks, so a bar wider than the window
        // still gets its own row.
        if (x > 0 && x + w > widthPx) {
            ++row;
            x = 0;
        }
        rows.push_back(row);
        x += w;
    }
    // Bars are re-added only when the row pattern changes, not on every resize.
    if (rows == toolBarRows_) return;
    toolBarRows_ = rows;
    // removeToolBar also hides a bar, so each one is shown again after being re-added with breaks
    // between rows.
    for (auto* bar : toolBars_)
        removeToolBar(bar);
    for (std::size_t i = 0; i < toolBars_.size(); ++i) {
        if (i > 0 && rows[i] != rows[i - 1]) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, toolBars_[i]);
        toolBars_[i]->show();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Every width change can move bars between rows.
    arrangeToolBars(event->size().width());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first arrangement uses the width the window has when it is shown.
    arrangeToolBars(width());
}

}  // namespace quendral::app
