/*
 * Builds the Options dialog: one tab page holding a radio group of five certificate types, a check
 * box for the last used contents, and OK and Cancel buttons, all labelled from UiTexts keys. The
 * ids of the button group are the certificate type numbers, so certificateType and setValues read
 * and write the checked radio button directly, with no separate stored copy of the values.
 */
#include "app/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/UiTexts.h"

namespace quendral::app {

OptionsDialog::OptionsDialog(const UiTexts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(texts.GetLangText("frmOptions_25"));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pcOptions"));
    auto* general = new QWidget(pages_);
    general->setObjectName(QStringLiteral("tsGeneral_PV"));
    auto* generalLayout = new QVBoxLayout(general);
    auto* group = new QGroupBox(
        QStringLiteral(" ") + texts.GetLangText("rgCertType_REBT_25") + QStringLiteral(" "),
        general);
    group->setObjectName(QStringLiteral("rgCertType_GEN_PV"));
    auto* groupLayout = new QVBoxLayout(group);
    certType_ = new QButtonGroup(this);
    // The order of the keys gives the ids 0 to 4, matching CertificateType General, PV, HD384,
    // KEHE and RUS; reordering the keys changes which type each stored number selects.
    static constexpr std::string_view kTypeKeys[] = {
        LK("CertType_GENERAL_25"), LK("CertType_PH_VOLT_25"), LK("CertType_HD384_25"),
        LK("CertType_KEHE_25"), LK("CertType_GOST_25")};
    int id = 0;
    for (const auto key : kTypeKeys) {
        auto* button = new QRadioButton(texts.GetLangText(key), group);
        certType_->addButton(button, id++);
        groupLayout->addWidget(button);
    }
    generalLayout->addWidget(group);
    generalLayout->addStretch();
    pages_->addTab(general, texts.GetLangText("tsGenREBT_25"));
    layout->addWidget(pages_);
    loadTexts_ = new QCheckBox(texts.GetLangText("LoadLastCont_35"), this);
    loadTexts_->setObjectName(QStringLiteral("cbLoadTextFields"));
    layout->addWidget(loadTexts_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(texts.GetLangText("btnOK_8"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel =
        buttons->addButton(texts.GetLangText("btnCancel_8"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Both buttons only close the dialog; the controls keep whatever the user set, and nothing
    // here writes the settings.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Starts from the default values, type 0 checked and load texts on, until other values are
    // set.
    setValues(OptionsValues{});
}

int OptionsDialog::certificateType() const {
    // checkedId is -1 when no radio button is checked, which is the "no type" value.
    return certType_->checkedId();
}

bool OptionsDialog::loadLastUsedContents() const {
    return loadTexts_->isChecked();
}

void OptionsDialog::setValues(const OptionsValues& values) {
    // The stored number is clamped first: a stored 7 checks type 4, and a stored -5 becomes -1 and
    // clears every button.
    const int type = ClampCertType(values.certType);
    if (type < 0) {
        // An exclusive group cannot uncheck its last button.
        certType_->setExclusive(false);
        for (auto* button : certType_->buttons())
            button->setChecked(false);
        certType_->setExclusive(true);
    } else if (auto* button = certType_->button(type)) {
        button->setChecked(true);
    }
    loadTexts_->setChecked(values.loadTexts);
}

QString OptionsDialog::activePageName() const {
    return pages_->currentWidget() ? pages_->currentWidget()->objectName() : QString();
}

}  // namespace quendral::app
