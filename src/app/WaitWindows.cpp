/*
 * Builds the two wait dialogs and a timed event-loop pause for start-up and printing. Both dialogs
 * take their wording from the language texts and their title from the application title. showNow
 * on either dialog shows it, raises it and lets pending events run, so the window paints before
 * the caller goes on with blocking work. PauseWithEvents keeps the event loop turning for a set
 * time, so windows already shown stay painted.
 */
#include "app/WaitWindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Icons.h"
#include "app/ProductConstants.h"
#include "app/UiTexts.h"

namespace quendral::app {

namespace {

QString title() {
    return QString::fromUtf8(kApplicationTitle.data(),
                             static_cast<qsizetype>(kApplicationTitle.size()));
}

}  // namespace

StartupWaitWindow::StartupWaitWindow(const UiTexts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWait"));
    // Fifteen spaces separate the application title from the wait text.
    setWindowTitle(title() + QString(15, QLatin1Char(' ')) + texts.GetLangText("msgWait_20"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(169, 200, 245));
    setPalette(pal);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 24, 32, 24);
    layout->setSpacing(20);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imLogo1"));
    logo->setPixmap(ProgramIconPixmap(IconId::Program, 96));
    layout->addWidget(logo);
    auto* column = new QVBoxLayout;
    programName_ =
        new QLabel(title() + QStringLiteral("  ") +
                       QString::fromLatin1(kProgramVersion.data(),
                                           static_cast<qsizetype>(kProgramVersion.size())),
                   this);
    programName_->setObjectName(QStringLiteral("labProgName"));
    QFont big = programName_->font();
    // The program name uses twice the label's default point size, in bold.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    programName_->setFont(big);
    programName_->setStyleSheet(QStringLiteral("color: #1d3f9c;"));
    column->addWidget(programName_);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imImage1"));
    picture->setPixmap(ProgramIconPixmap(IconId::DownLoad, 48));
    column->addWidget(picture, 0, Qt::AlignLeft);
    layout->addLayout(column);
}

void StartupWaitWindow::showNow() {
    show();
    raise();
    // Without this, the window would not paint until the caller returns to the event loop.
    QApplication::processEvents();
}

WaitProcessWindow::WaitProcessWindow(const UiTexts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWaitProcess"));
    setWindowTitle(title());
    auto* layout = new QVBoxLayout(this);
    panel_ = new QLabel(texts.GetLangText("msgWait_20"), this);
    panel_->setObjectName(QStringLiteral("panWait"));
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setMinimumSize(220, 60);
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Raised);
    layout->addWidget(panel_);
}

void WaitProcessWindow::showNow() {
    show();
    raise();
    QApplication::processEvents();
}

void PauseWithEvents(int pauseMs) {
    if (pauseMs <= 0) return;
    QEventLoop loop;
    // The timer has the loop as its context, so its quit reaches this loop. exec returns after
    // pauseMs, and events keep being handled meanwhile.
    QTimer::singleShot(pauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace quendral::app
