#pragma once
// The two wait windows: the start-up window shown while the protocol forms
// are made, and the small "please wait" window of long print jobs.
#include <QDialog>

class QLabel;

namespace quendral::app {

class UiTexts;

class StartupWaitWindow : public QDialog {
    Q_OBJECT
  public:
    explicit StartupWaitWindow(const UiTexts& texts, QWidget* parent = nullptr);
    // Shows the window and lets it paint at once.
    void showNow();
    QLabel* programNameLabel() const { return programName_; }

  private:
    QLabel* programName_;
};

class WaitProcessWindow : public QDialog {
    Q_OBJECT
  public:
    explicit WaitProcessWindow(const UiTexts& texts, QWidget* parent = nullptr);
    void showNow();
    QLabel* panel() const { return panel_; }

  private:
    QLabel* panel_;
};

// Runs the event loop for `pauseMs` (nothing for 0 or less), so windows stay
// painted while start-up waits.
void PauseWithEvents(int pauseMs);

}  // namespace quendral::app
