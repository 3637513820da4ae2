/*
 * Builds the modal port dialog over PortSettings and InstrumentSession. The port list, the manual
 * path row and the baud radio buttons write each choice into the settings as it is made, and every
 * showing reloads the widgets from the settings. OK saves the settings through acceptChoice before
 * closing, while Cancel only rejects. Auto Find runs PortAutoFind with this dialog as its
 * AutoFindUi: it switches the widgets through SetSearching, pumps events so the second cancel
 * button can set AutoFindCancelled, and reports through ShowInformation. Language texts are bytes
 * that the supplied decoder turns into QString.
 */
#include "instrument/ui/PortDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quendral::instrument::ui {

PortDialog::PortDialog(PortSettings& ports, InstrumentSession& session, const LanguageTexts& texts,
                       TextDecoder decode, QWidget* parent)
    : QDialog(parent), settings_(ports), session_(session), decode_(std::move(decode)) {
    const PortDialogTexts t = PortDialogCaptions(texts);
    setWindowTitle(decode_(t.caption));
    setModal(true);

    auto* portBox = new QGroupBox(decode_(t.portFrame), this);
    auto* portLayout = new QVBoxLayout(portBox);
    ports_ = new QComboBox(portBox);
    ports_->setMaxVisibleItems(7);
    ports_->setMinimumContentsLength(24);
    portLayout->addWidget(ports_);
    auto* manualRow = new QHBoxLayout();
    manualPath_ = new QLineEdit(portBox);
    manualPath_->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    addPath_ = new QPushButton(QStringLiteral("+"), portBox);
    addPath_->setFixedWidth(32);
    addPath_->setToolTip(decode_(texts.GetLangText("AddPortPathHint_30")));
    manualRow->addWidget(manualPath_);
    manualRow->addWidget(addPath_);
    portLayout->addLayout(manualRow);

    auto* baudBox = new QGroupBox(decode_(t.baudFrame), this);
    auto* baudLayout = new QGridLayout(baudBox);
    bauds_ = new QButtonGroup(this);
    // Rates fill a grid four rows high, column by column: index 5 goes to row 1, column 1. Each
    // button's ID is its index in kBaudRates, so idClicked hands SelectBaudIndex that index.
    for (std::size_t i = 0; i < kBaudRates.size(); ++i) {
        auto* b = new QRadioButton(QString::number(kBaudRates[i]), baudBox);
        bauds_->addButton(b, static_cast<int>(i));
        baudLayout->addWidget(b, static_cast<int>(i % 4), static_cast<int>(i / 4));
    }

    searching_ = new QLabel(decode_(t.autoFinding), this);
    searching_->hide();
    auto* modelRow = new QHBoxLayout();
    modelRow->addWidget(new QLabel(decode_(t.instrumentModel), this));
    modelLabel_ = new QLabel(this);
    modelLabel_->setStyleSheet(QStringLiteral("font-weight: bold"));
    modelRow->addWidget(modelLabel_, 1);

    ok_ = new QPushButton(decode_(t.ok), this);
    cancel_ = new QPushButton(decode_(t.cancel), this);
    autoFind_ = new QPushButton(decode_(t.autoFind), this);
    cancelAutoFind_ = new QPushButton(decode_(t.cancel), this);
    cancelAutoFind_->hide();
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(autoFind_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(cancelAutoFind_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portBox);
    layout->addWidget(baudBox);
    layout->addLayout(modelRow);
    layout->addWidget(searching_);
    layout->addLayout(buttons);

    // The combo index goes straight to SelectPort; fillFromSettings blocks these signals while it
    // reloads, so a reload never writes back.
    connect(ports_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { settings_.SelectPort(index); });
    connect(bauds_, &QButtonGroup::idClicked, this,
            [this](int index) { settings_.SelectBaudIndex(index); });
    connect(addPath_, &QPushButton::clicked, this, [this] { addManualPath(); });
    connect(manualPath_, &QLineEdit::returnPressed, this, [this] { addManualPath(); });
    // acceptChoice runs before accept, so the settings are saved before the dialog closes and exec
    // returns.
    connect(ok_, &QPushButton::clicked, this, [this] {
        acceptChoice();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(autoFind_, &QPushButton::clicked, this, [this] { runAutoFind(); });
    // This button only sets the flag. Its click can only be delivered while the search pumps
    // events through ProcessMessages.
    connect(cancelAutoFind_, &QPushButton::clicked, this, [this] { AutoFindCancelled = true; });
}

void PortDialog::fillFromSettings() {
    // Without the blocker, clear() would emit currentIndexChanged(-1) and setCurrentIndex the
    // reloaded index, and both would reach SelectPort.
    const QSignalBlocker block(ports_);
    ports_->clear();
    for (const std::string& port : settings_.Ports())
        ports_->addItem(QString::fromStdString(port));
    ports_->setCurrentIndex(settings_.SelectedPort());
    // button() gives null for an index that has no button, and then no rate is checked.
    if (QAbstractButton* b = bauds_->button(settings_.BaudIndex())) b->setChecked(true);
}

void PortDialog::prepareToShow() {
    // FormShow runs first, so the widgets read the settings it prepares.
    settings_.FormShow();
    fillFromSettings();
    SetModelLabel(ModelDialogLabel(session_.Models, session_.Link.Texts()));
}

void PortDialog::showEvent(QShowEvent* event) {
    // The widgets are filled before the base class shows the dialog, so the first paint already
    // shows the settings.
    prepareToShow();
    QDialog::showEvent(event);
}

void PortDialog::addManualPath() {
    // Surrounding spaces are trimmed, so a field holding only spaces counts as empty and is
    // ignored.
    const std::string path = manualPath_->text().trimmed().toStdString();
    if (path.empty()) return;
    // A path that AddManualPort refuses stays in the field; only an accepted path clears it and
    // reloads the list.
    if (settings_.AddManualPort(path)) {
        manualPath_->clear();
        fillFromSettings();
    }
}

bool PortDialog::runAutoFind() {
    // A new search is built for each run, with this dialog as its UI. Afterwards the list is
    // reloaded so the widgets show whatever port and rate the settings now hold.
    PortAutoFind search(settings_, session_, *this);
    const bool found = search.FindInstrumentPort();
    fillFromSettings();
    return found;
}

void PortDialog::acceptChoice() {
    settings_.SavePortSettings();
}

QString PortDialog::modelLabelText() const {
    return modelLabel_->text();
}

void PortDialog::ProcessMessages() {
    // Runs pending events for at most 10 ms, then returns to the caller's loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void PortDialog::ShowInformation(const std::string& text) {
    // When a sink is set it takes the text instead of a message box, for example to record it.
    if (messages_) {
        messages_(text);
        return;
    }
    QMessageBox::information(this, windowTitle(), decode_(text));
}

void PortDialog::SetSearching(bool searching) {
    searching_->setVisible(searching);
    ports_->setEnabled(!searching);
    manualPath_->setEnabled(!searching);
    addPath_->setEnabled(!searching);
    for (QAbstractButton* b : bauds_->buttons())
        b->setEnabled(!searching);
    ok_->setEnabled(!searching);
    autoFind_->setEnabled(!searching);
    cancel_->setVisible(!searching);
    cancelAutoFind_->setVisible(searching);
    // Qt keeps override cursors on a stack, so each SetSearching(true) needs a matching
    // SetSearching(false) to pop its cursor.
    if (searching)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    if (!searching) fillFromSettings();
}

void PortDialog::SetModelLabel(const std::string& text) {
    modelLabel_->setText(decode_(text));
}

}  // namespace quendral::instrument::ui
