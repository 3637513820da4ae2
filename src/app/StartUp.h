#pragma once
// Program start: the settings, the language, the printer check, the main
// window with its long-lived dialogs, the start-up wait window, and the
// document named on the command line.
#include <QStringList>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "platform/ProgramPaths.h"

class QApplication;

namespace quendral::app {

class FileDialogs;
class MessageService;
class PrinterCatalogue;
class UrlOpener;

struct StartupServices {
    platform::ProgramPaths paths;
    platform::SettingsStore* settings = nullptr;
    MessageService* messages = nullptr;
    const PrinterCatalogue* printers = nullptr;
    FileDialogs* fileDialogs = nullptr;
    UrlOpener* urls = nullptr;
    DocumentWindowFactory* documents = nullptr;  // nullptr: document commands disabled
    InstrumentLogImporter logImporter;           // empty: ".PQD" not offered
    // Makes the log converter once the language is known (used when
    // logImporter is empty).
    std::function<InstrumentLogImporter(std::shared_ptr<const LanguageTexts>)> makeLogImporter;
    std::function<void()> clearDefaultItemNames;
    // First command-line words that are not documents (service modes of the
    // instrument-data dialog); "debug" is always one.
    QStringList serviceWords;
    // Pause of the start-up wait window; tests set 0.
    int waitPauseMs = 3000;
    // Whether the wait window is shown at all (tests without a display skip it).
    bool showWaitWindow = true;
};

struct StartupResult {
    std::unique_ptr<MainWindow> mainWindow;
    // Start-up found a reason to end (no printer, no language file): the
    // program ends instead of running.
    bool endRequested = false;
};

// Creates everything in start-up order and shows the main window, unless
// start-up asks to end; `arguments` are the command-line parameters without
// the program name.
StartupResult StartQuendral(StartupServices& services, const QStringList& arguments);

// The converter of instrument logs of the program, naming measurement items
// the way the result-text markup reads their "#PN" lines.
InstrumentLogImporter ProgramLogImporter(std::shared_ptr<const LanguageTexts> texts);

// Builds the program from the real platform services and runs the event loop;
// returns the program's exit code.
int runQuendral(QApplication& app);

}  // namespace quendral::app
