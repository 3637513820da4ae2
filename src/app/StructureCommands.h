#pragma once
// The Structure commands of the main window: New Structure, the add-item
// entries and tool buttons, Delete item, Redefine All, Structure Names and
// the move button. They act on the active document window; the rules of what
// may be added, deleted or dropped are the structure-editing core's.
#include <QObject>
#include <cstdint>

#include "document/edit/StructureNames.h"

namespace quendral::ui {
class DocumentChildWindow;
}

namespace quendral::app {

class DocumentChildWindowFactory;
class MainWindow;
class StructureNamesDialog;

class StructureCommands : public QObject {
    Q_OBJECT
  public:
    // Loads the default item names and makes the commands available.
    StructureCommands(MainWindow& window, DocumentChildWindowFactory& factory,
                      StructureNamesFiles files);
    ~StructureCommands() override;

    StructureNames& names() { return names_; }
    const StructureNamesFiles& files() const { return files_; }

    // Structure > New: a new document window holding the root and one Object.
    ui::DocumentChildWindow* newStructure();
    // An add entry or tool button: an item of the kind under the selected item.
    void addItem(std::int32_t kind);
    // Structure > Delete item: asks, then deletes the item with its subtree.
    void deleteSelected();
    // Structure > Redefine All.
    void redefineAll();
    // Structure > Structure Names: the dialog, shown modally.
    void showNames();
    StructureNamesDialog& namesDialog() const { return *namesDialog_; }

  private:
    ui::DocumentChildWindow* active() const;

    MainWindow& window_;
    DocumentChildWindowFactory& factory_;
    StructureNamesFiles files_;
    StructureNames names_;
    StructureNamesDialog* namesDialog_;  // a child of the main window, for the whole run
};

}  // namespace quendral::app
