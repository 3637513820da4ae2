#pragma once
// What the instrument link needs of the progress window ("Transfering data"):
// its label, the overall bar, the bar of one long record, the Cancel button
// and its flag, plus the message boxes and the message pump of the program.
//
// The state lives here so the link can be tested without a display; the
// progress window (a modal widget, so nothing else can act on the documents
// during a transfer) derives from this class, draws the state in Changed()
// and runs the event loop in ProcessMessages(). Tests derive from it to press
// Cancel at a chosen moment and to record the messages.
#include <string>

#include "model/LanguageTexts.h"

namespace quendral::instrument {

class TransferProgress {
  public:
    virtual ~TransferProgress() = default;

    // Window creation: caption and button texts, Cancelled cleared.
    void FormCreate(const LanguageTexts& texts);

    void Show();
    void Hide();  // closing and hiding the window are the same here
    void SetLabel(std::string text);
    void SetGauge(int percent);  // kept within 0 to 100
    void ShowGauge(bool visible);
    void SetGaugeGr(int percent);  // kept within 0 to 100
    void ShowGaugeGr(bool visible);
    void ShowCancelButton(bool visible);

    // The Cancel button: sets the flag, lets pending messages run, sets it
    // again (a handler run meanwhile may have cleared it) and hides the window.
    void btnCancelClick();

    bool Visible() const { return visible_; }
    const std::string& Caption() const { return caption_; }
    const std::string& CancelText() const { return cancelText_; }
    const std::string& Label() const { return label_; }
    int Gauge() const { return gauge_; }
    bool GaugeVisible() const { return gaugeVisible_; }
    int GaugeGr() const { return gaugeGr_; }
    bool GaugeGrVisible() const { return gaugeGrVisible_; }
    bool CancelVisible() const { return cancelVisible_; }

    // Set by Cancel; polled by every loop of the link and the transfers;
    // cleared when a connection fails and when remote mode is left.
    bool Cancelled = false;

    // Lets the program handle pending events (repaint, the Cancel button).
    virtual void ProcessMessages() {}
    // An information box with an OK button.
    virtual void ShowInformation(const std::string& text) { (void)text; }
    // A plain message box (the "debug" report of a cut-off line).
    virtual void ShowPlainMessage(const std::string& text) { (void)text; }
    // The hourglass while the program waits for the instrument.
    virtual void SetBusyCursor(bool busy) { (void)busy; }

  protected:
    // Called after every change of the window state.
    virtual void Changed() {}

  private:
    bool visible_ = false;
    std::string caption_;
    std::string cancelText_;
    std::string label_;
    int gauge_ = 0;
    bool gaugeVisible_ = true;
    int gaugeGr_ = 0;
    bool gaugeGrVisible_ = false;
    bool cancelVisible_ = true;
};

}  // namespace quendral::instrument
