/*
 * Shows the state of TransferProgress in Qt widgets: a label, two bars ranged 0 to 100 and Cancel.
 * Changed copies the whole base state into the widgets and shows or hides the dialog to match
 * Visible(). The Cancel button, Escape and the close button all go through btnCancelClick.
 * Messages go to the sink when one is set, and texts pass through the decoder or fall back to
 * Latin-1.
 */
#include "instrument/ui/TransferWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendral::instrument::ui {

TransferWindow::TransferWindow(QWidget* parent)
    : QDialog(parent),
      label_(new QLabel(this)),
      gauge_(new QProgressBar(this)),
      gaugeGr_(new QProgressBar(this)),
      cancel_(new QPushButton(this)) {
    setModal(true);
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    label_->setWordWrap(true);
    layout->addWidget(label_);
    layout->addWidget(gauge_);
    layout->addWidget(gaugeGr_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    gauge_->setRange(0, 100);
    gaugeGr_->setRange(0, 100);
    connect(cancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // Applies the base defaults at once: hidden, first bar shown, second bar hidden, Cancel shown.
    Changed();
}

QString TransferWindow::text(const std::string& bytes) const {
    // Latin-1 maps each byte to one character, so any byte string converts without a decoder.
    return decode_ ? decode_(bytes)
                   : QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
}

void TransferWindow::Changed() {
    setWindowTitle(text(Caption()));
    cancel_->setText(text(CancelText()));
    label_->setText(text(Label()));
    gauge_->setValue(Gauge());
    gauge_->setVisible(GaugeVisible());
    gaugeGr_->setValue(GaugeGr());
    gaugeGr_->setVisible(GaugeGrVisible());
    cancel_->setVisible(CancelVisible());
    // show() and hide() are called only when the two visibilities differ, so the many Changed
    // calls during a transfer do not re-show the window.
    if (Visible() && !isVisible())
        show();
    else if (!Visible() && isVisible())
        hide();
}

void TransferWindow::reject() {
    btnCancelClick();
}

void TransferWindow::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void TransferWindow::ShowInformation(const std::string& message) {
    if (messages_) {
        messages_(message);
        return;
    }
    QMessageBox::information(parentWidget(), QApplication::applicationName(), text(message));
}

void TransferWindow::ShowPlainMessage(const std::string& message) {
    ShowInformation(message);
}

void TransferWindow::SetBusyCursor(bool busy) {
    // The flag keeps pushes and pops of the override cursor paired: repeated SetBusyCursor(true)
    // calls push only one cursor.
    if (busy == busyCursor_) return;
    busyCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace quendral::instrument::ui
