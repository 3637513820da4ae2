#pragma once
// The "COM Port Configuration" dialog: the serial port (system devices and
// paths the user added), the baud rate, and "Auto Find", which searches every
// port and baud rate for a tester, identifies it and selects its model. OK
// stores and applies the choice; Cancel stores nothing.
#include <QDialog>
#include <functional>
#include <string>

#include "instrument/PortAutoFind.h"
#include "instrument/PortSettings.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quendral::instrument::ui {

class PortDialog : public QDialog, public AutoFindUi {
    Q_OBJECT
  public:
    using TextDecoder = std::function<QString(const std::string&)>;
    using MessageSink = std::function<void(const std::string&)>;

    PortDialog(PortSettings& ports, InstrumentSession& session, const LanguageTexts& texts,
               TextDecoder decode, QWidget* parent = nullptr);

    void setMessageSink(MessageSink sink) { messages_ = std::move(sink); }

    // Refreshes the list and the saved choice, as every showing of the dialog does.
    void prepareToShow();
    // What the Auto Find button runs; true when a tester answered.
    bool runAutoFind();
    // What OK runs before the dialog closes: store and apply the choice.
    void acceptChoice();

    QComboBox* portList() const { return ports_; }
    QLineEdit* manualPathEdit() const { return manualPath_; }
    QPushButton* autoFindButton() const { return autoFind_; }
    QString modelLabelText() const;

    // AutoFindUi
    void ProcessMessages() override;
    void ShowInformation(const std::string& text) override;
    void SetSearching(bool searching) override;
    void SetModelLabel(const std::string& text) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fillFromSettings();
    void addManualPath();

    PortSettings& settings_;
    InstrumentSession& session_;
    TextDecoder decode_;
    MessageSink messages_;
    QComboBox* ports_;
    QLineEdit* manualPath_;
    QPushButton* addPath_;
    QButtonGroup* bauds_;
    QLabel* searching_;
    QLabel* modelLabel_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* autoFind_;
    QPushButton* cancelAutoFind_;
};

}  // namespace quendral::instrument::ui
