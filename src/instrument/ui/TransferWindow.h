#pragma once
// The "Transfering data" window: a label, the overall bar, the bar of one long
// record and Cancel. It is modal while shown, so nothing else can act on the
// documents during a transfer; the link runs the event loop through
// ProcessMessages() while it waits for the tester.
#include <QDialog>
#include <functional>
#include <string>

#include "instrument/TransferProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace quendral::instrument::ui {

class TransferWindow : public QDialog, public TransferProgress {
    Q_OBJECT
  public:
    explicit TransferWindow(QWidget* parent = nullptr);

    // Message boxes go through the program's message service; without one a
    // plain information box is shown.
    using MessageSink = std::function<void(const std::string& text)>;
    void setMessageSink(MessageSink sink) { messages_ = std::move(sink); }
    // The texts of the windows are bytes of the language's code page.
    using TextDecoder = std::function<QString(const std::string&)>;
    void setTextDecoder(TextDecoder decoder) { decode_ = std::move(decoder); }

    void ProcessMessages() override;
    void ShowInformation(const std::string& text) override;
    void ShowPlainMessage(const std::string& text) override;
    void SetBusyCursor(bool busy) override;

  protected:
    void Changed() override;
    void reject() override;  // Escape and the window's close button act as Cancel

  private:
    QString text(const std::string& bytes) const;

    QLabel* label_;
    QProgressBar* gauge_;
    QProgressBar* gaugeGr_;
    QPushButton* cancel_;
    MessageSink messages_;
    TextDecoder decode_;
    bool busyCursor_ = false;
};

}  // namespace quendral::instrument::ui
