#pragma once
// Structure > Structure Names: one editable drop-down box per item kind
// (OBJECT to STRING) whose list is the kind's offered names and whose text is
// its current default name. The boxes edit the running program's names at
// once (a new item takes the text a box shows, even after Cancel); OK stores
// lists and texts, and every showing starts again from what is stored.
#include <QDialog>
#include <array>
#include <cstdint>

#include "document/edit/StructureNames.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace quendral::app {

class UiTexts;

class StructureNamesDialog : public QDialog {
    Q_OBJECT
  public:
    StructureNamesDialog(StructureNames& names, StructureNamesFiles files,
                         platform::SettingsStore& settings, const UiTexts& texts,
                         QWidget* parent = nullptr);

    // The stored lists and texts into the boxes (every showing does this).
    void reloadFromStore();
    QComboBox* box(std::int32_t kind) const;
    QPushButton* addNameButton() const { return addName_; }
    QPushButton* defaultNamesButton() const { return defaultNames_; }
    QTabWidget* pages() const { return pages_; }

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillBoxes();
    void boxTextChanged(std::int32_t kind, const QString& text);
    void addName();
    void defaultNames();

    StructureNames& names_;
    StructureNamesFiles files_;
    platform::SettingsStore& settings_;
    const UiTexts& texts_;
    std::array<QComboBox*, kLastNamedKind + 1> boxes_{};
    std::int32_t current_ = 0;  // the box Add Name acts on
    bool filling_ = false;
    QTabWidget* pages_;
    QPushButton* addName_;
    QPushButton* defaultNames_;
};

}  // namespace quendral::app
