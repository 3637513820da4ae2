/*
 * Builds the About dialog: an icon beside a grid of caption and value rows for product name,
 * version, web site and mail address, and an OK button that accepts. The web and mail labels are
 * styled as links and each carries a ClickFilter whose callback calls openLink, with the site
 * itself or a mailto: target. openLink asks the UrlOpener to open the target, reports a failure
 * through the MessageService and then restyles the link. Captions are read from UiTexts keys once,
 * in the constructor, and setProductTitle can replace the product name afterwards.
 */
#include "app/AboutDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "app/Icons.h"
#include "app/MessageBoxes.h"
#include "app/ProductConstants.h"
#include "app/Services.h"
#include "app/UiTexts.h"

namespace quendral::app {

namespace {

// The colour name is put into %1 of a stylesheet that applies only to QLabel, giving underlined
// text in that colour.
QString linkStyle(const char* colour) {
    return QStringLiteral("QLabel { color: %1; text-decoration: underline; }")
        .arg(QLatin1String(colour));
}

QLabel* makeLink(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(linkStyle("blue"));
    label->setCursor(Qt::PointingHandCursor);
    // With no text interaction a press starts no text selection on the label.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// A label that reports clicks.
class ClickFilter : public QObject {
  public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

  protected:
    // Any mouse-button release on the watched object runs the callback and is consumed by
    // returning true; every other event goes on to the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onClick_;
};

}  // namespace

AboutDialog::AboutDialog(const UiTexts& texts, UrlOpener& urls, MessageService& messages,
                         QWidget* parent)
    : QDialog(parent), urls_(urls), messages_(messages) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(texts.GetLangText("frmAbout_20"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imProgramIcon1"));
    icon->setPixmap(ProgramIconPixmap(IconId::Program, 64));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(texts.GetLangText("labProdName_12"), this), 0, 0);
    // The title is read as UTF-8 and the version as Latin-1, each with its explicit length, so
    // neither needs a terminating null.
    productTitle_ = new QLabel(QString::fromUtf8(kApplicationTitle.data(),
                                                 static_cast<qsizetype>(kApplicationTitle.size())),
                               this);
    productTitle_->setObjectName(QStringLiteral("labProductName1"));
    QFont bold = productTitle_->font();
    bold.setBold(true);
    productTitle_->setFont(bold);
    grid->addWidget(productTitle_, 0, 1);
    grid->addWidget(new QLabel(texts.GetLangText("labVers_12"), this), 1, 0);
    auto* version = new QLabel(
        QString::fromLatin1(kProgramVersion.data(), static_cast<qsizetype>(kProgramVersion.size())),
        this);
    version->setObjectName(QStringLiteral("labVerNum"));
    grid->addWidget(version, 1, 1);
    grid->addWidget(new QLabel(texts.GetLangText("labInternet_20"), this), 2, 0);
    web_ = makeLink(QString::fromLatin1(kMakerWebSite), this);
    web_->setObjectName(QStringLiteral("labInternet1"));
    grid->addWidget(web_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("E- Mail: "), this), 3, 0);
    mail_ = makeLink(QString::fromLatin1(kMakerMailAddress), this);
    mail_->setObjectName(QStringLiteral("labEmail1"));
    grid->addWidget(mail_, 3, 1);
    top->addLayout(grid);
    layout->addLayout(top);
    // Each filter is parented to the dialog, so it is deleted with it and the captured this in its
    // lambda never outlives the dialog.
    web_->installEventFilter(
        new ClickFilter(this, [this] { openLink(web_, QString::fromLatin1(kMakerWebSite)); }));
    mail_->installEventFilter(new ClickFilter(this, [this] {
        openLink(mail_, QStringLiteral("mailto:") + QString::fromLatin1(kMakerMailAddress));
    }));
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(texts.GetLangText("btnOK_8"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void AboutDialog::setProductTitle(const QString& title) {
    productTitle_->setText(title);
}

void AboutDialog::openLink(QLabel* link, const QString& target) {
    if (!urls_.openUrl(QUrl(target))) {
        // The desktop gives no error number, only that it failed.
        messages_.inform(QStringLiteral("Can not open ") + target, QStringLiteral("Error"),
                         MessageKind::Error);
    }
    // The visited colour is set whether or not opening succeeded.
    link->setStyleSheet(linkStyle("maroon"));
}

}  // namespace quendral::app
