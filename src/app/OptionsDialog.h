#pragma once
// Config > Options: the certificate type that Create report builds and the
// choice to fill new protocols with the last used contents. The dialog lives
// for the whole run and its controls are the options in use: Cancel stores
// nothing, but what the user changed stays in effect until the program ends.
#include <QDialog>

#include "app/OptionsSettings.h"

class QButtonGroup;
class QCheckBox;
class QTabWidget;
class QWidget;

namespace quendral::app {

class UiTexts;

class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    OptionsDialog(const UiTexts& texts, QWidget* parent = nullptr);

    // -1 when no type is chosen.
    int certificateType() const;
    bool loadLastUsedContents() const;
    OptionsValues values() const { return {certificateType(), loadLastUsedContents()}; }
    void setValues(const OptionsValues& values);
    // Name of the active page; other windows compare it with "tsGeneral_PV".
    QString activePageName() const;

    QButtonGroup* certificateButtons() const { return certType_; }
    QCheckBox* loadTextsBox() const { return loadTexts_; }

  private:
    QTabWidget* pages_;
    QButtonGroup* certType_;
    QCheckBox* loadTexts_;
};

}  // namespace quendral::app
