/*
 * Builds the program's instrument link around the main window. A transfer window is made first.
 * The serial link is built on the port, the clock and that window, and the port settings and the
 * session are built on the link. The port dialog comes last and is bound to the Config > COM Port
 * command. Notices from the link and its windows arrive as code-page bytes and are decoded through
 * the window's UiTexts before they are shown.
 */
#include "app/InstrumentLink.h"

#include "app/MainWindow.h"
#include "app/MessageBoxes.h"
#include "app/UiTexts.h"
#include "instrument/ui/PortDialog.h"
#include "instrument/ui/TransferWindow.h"

namespace quendral::app {

namespace {

// The link's notices are bytes of the language's code page.
void inform(MainWindow& window, const std::string& text) {
    window.messages().inform(window.texts().fromBytes(text), window.windowTitle());
}

std::unique_ptr<instrument::ui::TransferWindow> makeProgressWindow(MainWindow& window) {
    auto progress = std::make_unique<instrument::ui::TransferWindow>(&window);
    const UiTexts& texts = window.texts();
    // The decoder captures the window's UiTexts by reference, so those texts must outlive the
    // transfer window.
    progress->setTextDecoder([&texts](const std::string& bytes) { return texts.fromBytes(bytes); });
    progress->setMessageSink([&window](const std::string& text) { inform(window, text); });
    progress->FormCreate(texts.texts());
    return progress;
}

}  // namespace

// Members are built in declaration order: port_, clock_ and progress_ must exist before link_
// takes them, and link_ before ports_ and session_ take it. Reordering the fields would hand link_
// an unbuilt window.
InstrumentLink::InstrumentLink(MainWindow& window)
    : window_(window),
      progress_(makeProgressWindow(window)),
      link_(port_, clock_, *progress_, window.texts().texts()),
      ports_(window.settings(), link_),
      session_{link_, window.instrumentData(), window.instrumentModels(), {}} {
    link_.SetInstrumentData(&window.instrumentData());
    // The port settings are prepared before the dialog that edits them is created.
    ports_.FormCreate();
    const UiTexts& texts = window.texts();
    dialog_ = std::make_unique<instrument::ui::PortDialog>(
        ports_, session_, texts.texts(),
        [&texts](const std::string& bytes) { return texts.fromBytes(bytes); }, &window);
    dialog_->setMessageSink([&window](const std::string& text) { inform(window, text); });
    // Installing a handler also marks ConfigPort available in the main window and refreshes its
    // controls.
    window.setCommandHandler(Command::ConfigPort, [this] { showPortDialog(); });
}

InstrumentLink::~InstrumentLink() = default;

void InstrumentLink::showPortDialog() {
    // exec blocks until the dialog closes, and only OK applies the choice. The menu and control
    // refresh below runs after Cancel too.
    const int result = dialog_->exec();
    if (result == QDialog::Accepted) dialog_->acceptChoice();
    // Auto Find may have checked a model without its click handler.
    window_.refreshModelMenu();
    window_.updateMainControls();
}

}  // namespace quendral::app
