/*
 * Holds the progress window's state and calls the virtual Changed() after every setter, so a
 * derived window redraws on each change. FormCreate loads the caption and Cancel texts and clears
 * Cancelled, so it runs before a transfer starts.
 */
#include "instrument/TransferProgress.h"

#include <algorithm>

namespace quendral::instrument {

void TransferProgress::FormCreate(const LanguageTexts& texts) {
    Cancelled = false;
    caption_ = texts.GetLangText("frmTransfering_35");
    cancelText_ = texts.GetLangText("btnCancel_8");
    // Changed runs here so a derived window shows the loaded texts at once.
    Changed();
}

void TransferProgress::Show() {
    visible_ = true;
    Changed();
}

void TransferProgress::Hide() {
    visible_ = false;
    Changed();
}

void TransferProgress::SetLabel(std::string text) {
    label_ = std::move(text);
    Changed();
}

void TransferProgress::SetGauge(int percent) {
    gauge_ = std::clamp(percent, 0, 100);
    Changed();
}

void TransferProgress::ShowGauge(bool visible) {
    gaugeVisible_ = visible;
    Changed();
}

void TransferProgress::SetGaugeGr(int percent) {
    gaugeGr_ = std::clamp(percent, 0, 100);
    Changed();
}

void TransferProgress::ShowGaugeGr(bool visible) {
    gaugeGrVisible_ = visible;
    Changed();
}

void TransferProgress::ShowCancelButton(bool visible) {
    cancelVisible_ = visible;
    Changed();
}

void TransferProgress::btnCancelClick() {
    Cancelled = true;
    ProcessMessages();
    Cancelled = true;
    // Hide comes after the pump, so the window is hidden after any handlers that ran in it.
    Hide();
}

}  // namespace quendral::instrument
