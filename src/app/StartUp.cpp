#include "app/StartUp.h"

#include "app/InstrumentLink.h"

#include <QApplication>
#include <QUrl>
#include <system_error>

#include "app/DocumentWindowAdapter.h"
#include "app/LanguageChoice.h"
#include "app/MessageBoxes.h"
#include "app/Printers.h"
#include "app/ProductConstants.h"
#include "app/Services.h"
#include "app/StartupSettings.h"
#include "app/StructureCommands.h"
#include "app/UiTexts.h"
#include "app/WaitWindows.h"
#include "document/ResultRecordProcessor.h"
#include "model/LogImport.h"
#include "platform/FileOps.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"

namespace quendral::app {

namespace {

QString title() {
    return QString::fromUtf8(kApplicationTitle.data(),
                             static_cast<qsizetype>(kApplicationTitle.size()));
}

}  // namespace

StartupResult StartQuendral(StartupServices& services, const QStringList& arguments) {
    StartupResult result;
    auto& settings = *services.settings;
    auto& messages = *services.messages;

    // The main window's creation: language, help file and code page.
    const auto mainIni = platform::IniFile::load(services.paths.mainIniFile());
    LanguageSetup language = ReadLanguageSetup(settings, mainIni, services.paths);
    auto languageFile = std::make_shared<LanguageFile>(LanguageFile::load(language.languageFile));
    auto texts = std::make_shared<UiTexts>(languageFile, language.codePage);

    // Printing to a PDF file is always offered, so this holds only where the
    // printer layer reports no destination at all.
    const bool printerPresent = services.printers && services.printers->hasPrinter();
    if (!printerPresent) {
        messages.inform(QStringLiteral("No printer installed. Application will be terminated!"),
                        title());
        result.endRequested = true;
    }

    // The Language dialog's creation: without the language file the program ends.
    if (!languageFile->loaded()) {
        messages.inform(QStringLiteral("Language Error !"), title());
        result.endRequested = true;
    }
    LanguageList languages =
        BuildLanguageList(mainIni, language.languageName, services.paths.languageDir());
    if (languages.builtIn) messages.inform(texts->GetLangText("msgLangError_30"), title());
    const int initialIndex = InitialLanguageIndex(settings, languages.sectionNames.size());

    MainWindowContext context;
    context.paths = services.paths;
    context.settings = &settings;
    context.messages = &messages;
    context.fileDialogs = services.fileDialogs;
    context.urls = services.urls;
    context.documents = services.documents;
    context.logImporter = services.logImporter;
    if (!context.logImporter && services.makeLogImporter)
        context.logImporter = services.makeLogImporter(languageFile);
    context.clearDefaultItemNames = services.clearDefaultItemNames;
    context.language = language;
    context.texts = texts;
    context.languages = std::move(languages);
    context.initialLanguageIndex = initialIndex;
    result.mainWindow = std::make_unique<MainWindow>(std::move(context));

    if (result.endRequested) return result;

    // The protocol forms are made behind the wait window; then the document
    // named on the command line opens as File > Open would open it.
    if (services.showWaitWindow) {
        StartupWaitWindow wait(*texts);
        wait.showNow();
        PauseWithEvents(services.waitPauseMs);
        wait.hide();
    }
    result.mainWindow->show();
    const QString first = arguments.isEmpty() ? QString() : arguments.constFirst();
    const bool serviceWord =
        first == QStringLiteral("debug") || services.serviceWords.contains(first);
    if (!first.isEmpty() && !serviceWord && services.documents)
        result.mainWindow->openDocument(QStringToPath(first));
    return result;
}

InstrumentLogImporter ProgramLogImporter(std::shared_ptr<const LanguageTexts> texts) {
    return [texts](const std::filesystem::path& log, const std::filesystem::path& documentText,
                   TInstrumentData& identity, bool& writeFailed) {
        const NumberedTexts numbered(*texts);
        const LogImportResult imported =
            ImportInstrumentLogFile(log, *texts, MarkupNameReader(*texts, numbered));
        writeFailed = false;
        if (!imported.ok) return false;
        identity = imported.identity;
        writeFailed = !platform::writeFileAtomically(documentText, imported.documentText);
        return !writeFailed;
    };
}

int runQuendral(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quendral"));
    StartupServices services;
    services.paths = platform::ProgramPaths::discover();
    services.paths.createWritableFolders();
    platform::FileSettingsStore settings(services.paths.settingsFile());
    QtMessageService messages;
    SystemPrinterCatalogue printers;
    QtFileDialogs fileDialogs;
    DesktopUrlOpener urls;
    DocumentChildWindowFactory documents;
    services.settings = &settings;
    services.messages = &messages;
    services.printers = &printers;
    services.fileDialogs = &fileDialogs;
    services.urls = &urls;
    services.documents = &documents;
    // Attachment files go to the desktop's default application.
    documents.setOpenFile([&urls](const std::filesystem::path& file) {
        return urls.openUrl(QUrl::fromLocalFile(PathToQString(file)));
    });
    services.waitPauseMs = kStartupWaitPauseMs;
    services.makeLogImporter = ProgramLogImporter;
    // After a language change the next start fills the new language's names.
    services.clearDefaultItemNames = [&settings] { ClearStructNamesRegistry(settings); };

    QStringList arguments = app.arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    StartupResult started = StartQuendral(services, arguments);
    if (started.endRequested) return 1;
    MainWindow& window = *started.mainWindow;
    // The port list and the saved port and baud rate are in place before the
    // user can act; Config > COM Port shows the dialog.
    InstrumentLink instrumentLink(window);
    // The user's copy of the item name lists sits beside the settings.
    StructureCommands structure(
        window, documents,
        {services.paths.structureNamesFile(), services.paths.configDir / "StructureNames.ini"});
    messages.setParent(&window);
    fileDialogs.setParent(&window);
    return app.exec();
}

}  // namespace quendral::app
