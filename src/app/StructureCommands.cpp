/*
 * Connects the main window's Structure commands to the active document window and lends the
 * default item names to the document window factory. The constructor loads the names, creates the
 * long-lived names dialog and installs the factory callbacks. The destructor removes those
 * callbacks again, so the factory is left with no callback into a destroyed object. Each edit
 * command finds the active child window, lets it do the edit and then refreshes the main controls.
 */
#include "app/StructureCommands.h"

#include "app/DocumentWindowAdapter.h"
#include "app/MainWindow.h"
#include "app/MessageBoxes.h"
#include "app/StructureNamesDialog.h"
#include "app/UiTexts.h"
#include "document/edit/StructureEdit.h"

namespace quendral::app {

StructureCommands::StructureCommands(MainWindow& window, DocumentChildWindowFactory& factory,
                                     StructureNamesFiles files)
    : QObject(&window),
      window_(window),
      factory_(factory),
      files_(std::move(files)),
      names_(LoadStructureNamesAtStart(files_, window.settings(), window.texts().texts())),
      namesDialog_(
          new StructureNamesDialog(names_, files_, window.settings(), window.texts(), &window)) {
    factory_.setStructureNames(&names_);
    // The move button's checked state is read when a drop happens, so toggling the button needs no
    // work of its own.
    factory_.setReorderMode([&window] { return window.action(Command::MoveUpDown)->isChecked(); });
    factory_.setDeleteHandler([this] { deleteSelected(); });
    factory_.setNameTaken([this](std::int32_t kind, const std::string& name) {
        TakeOfferedNameAsDefault(names_, kind, name, window_.settings());
    });

    window.setCommandHandler(Command::StructNew, [this] { newStructure(); });
    // The add commands from AddObject to AddString map one-to-one onto item kinds counted from
    // ikObject: the command AddObject + 2 adds kind ikObject + 2. Both sequences must keep the
    // same order.
    for (int c = static_cast<int>(Command::AddObject); c <= static_cast<int>(Command::AddString);
         ++c) {
        const std::int32_t kind = c - static_cast<int>(Command::AddObject) + ikObject;
        window.setCommandHandler(static_cast<Command>(c), [this, kind] { addItem(kind); });
    }
    window.setCommandHandler(Command::StructDelete, [this] { deleteSelected(); });
    window.setCommandHandler(Command::StructRedefineAll, [this] { redefineAll(); });
    window.setCommandHandler(Command::StructNames, [this] { showNames(); });
    // The move button only switches what a drop does (reordering siblings).
    window.setCommandHandler(Command::MoveUpDown, [] {});
}

StructureCommands::~StructureCommands() {
    // The dialog holds a reference to names_, and names_ is only destroyed after this body runs,
    // so the dialog is deleted first rather than left to the main window.
    delete namesDialog_;  // it edits names_
    // Each callback captures this, so all of them are cleared before the object goes away.
    factory_.setStructureNames(nullptr);
    factory_.setReorderMode({});
    factory_.setNameTaken({});
    factory_.setDeleteHandler({});
}

ui::DocumentChildWindow* StructureCommands::active() const {
    return DocumentChildWindowOf(window_.activeDocumentWindow());
}

ui::DocumentChildWindow* StructureCommands::newStructure() {
    DocumentWindow* document = window_.createDocumentWindow({}, QString());
    ui::DocumentChildWindow* child = DocumentChildWindowOf(document);
    // If no document child window results, nothing is numbered or shown and nullptr is returned.
    if (!child) return nullptr;
    // The structure number is taken only once a child window exists to use it.
    child->newStructure(window_.nextNewStructureNumber());
    document->showDocument();
    window_.updateMainControls();
    return child;
}

void StructureCommands::addItem(std::int32_t kind) {
    if (ui::DocumentChildWindow* child = active()) child->addItem(kind);
    // The controls are refreshed even when no document window is active.
    window_.updateMainControls();
}

void StructureCommands::deleteSelected() {
    ui::DocumentChildWindow* child = active();
    if (!child) return;
    Document& doc = child->document();
    // ItemToDelete chooses the item from the selection; a null result ends the command without
    // asking anything.
    TreeItem* item = ItemToDelete(doc, child->selectedItem(), nullptr);
    if (!item) return;
    const UiTexts& texts = window_.texts();
    const std::string question =
        DeleteQuestion(texts.texts(), window_.language().languageName, item->record().Name);
    // Any answer other than Yes leaves the document unchanged.
    if (window_.messages().ask(texts.fromBytes(question),
                               texts.GetLangText(LK("mbcConfirmation_20")),
                               QuestionButtons::YesNo) != MessageAnswer::Yes)
        return;
    child->deleteItem(*item);
    window_.updateMainControls();
}

void StructureCommands::redefineAll() {
    if (ui::DocumentChildWindow* child = active()) child->redefineAll();
    window_.updateMainControls();
}

void StructureCommands::showNames() {
    // OK stores the lists and the texts itself; Cancel stores nothing.
    namesDialog_->exec();
}

}  // namespace quendral::app
