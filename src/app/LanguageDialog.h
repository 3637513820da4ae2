#pragma once
// Config > Language: one entry per language of "Quendral_Main.ini" whose
// language file is present. The choice is stored and used from the next start.
#include <QDialog>

#include "app/LanguageChoice.h"

class QButtonGroup;
class QGroupBox;

namespace quendral::app {

class UiTexts;

class LanguageDialog : public QDialog {
    Q_OBJECT
  public:
    // `list` gives the entries; `selected` the entry to check (-1: none).
    LanguageDialog(const UiTexts& texts, LanguageList list, int selected,
                   QWidget* parent = nullptr);

    const LanguageList& languages() const { return list_; }
    // The checked entry, -1 when none is.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    QButtonGroup* languageButtons() const { return buttons_; }

  private:
    LanguageList list_;
    QButtonGroup* buttons_;
};

}  // namespace quendral::app
