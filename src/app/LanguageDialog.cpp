/*
 * Builds the Language dialog: one radio button per list entry inside a captioned group, plus OK
 * and Cancel buttons that accept or reject it. Each button's id in the button group is its
 * position in the list. That is why selectedIndex and setSelectedIndex speak the same list
 * positions that InitialLanguageIndex and StoreLanguageChoice use.
 */
#include "app/LanguageDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/UiTexts.h"

namespace quendral::app {

LanguageDialog::LanguageDialog(const UiTexts& texts, LanguageList list, int selected,
                               QWidget* parent)
    : QDialog(parent), list_(std::move(list)) {
    setObjectName(QStringLiteral("frmLanguage"));
    setWindowTitle(texts.GetLangText("frmLanguage_25"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(
        QStringLiteral("  ") + texts.GetLangText("rgLang_15") + QStringLiteral("  "), this);
    group->setObjectName(QStringLiteral("rgLanguage"));
    auto* groupLayout = new QVBoxLayout(group);
    buttons_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < list_.sectionNames.size(); ++i) {
        // A built-in list has a single entry, captioned by the language text. Otherwise the INI
        // display name is decoded from code-page bytes.
        const QString caption = list_.builtIn ? texts.GetLangText("rgLangEn_15")
                                              : texts.fromBytes(list_.displayNames[i]);
        auto* button = new QRadioButton(caption, group);
        // The id is the list position, so checkedId maps straight back to sectionNames.
        buttons_->addButton(button, static_cast<int>(i));
        groupLayout->addWidget(button);
    }
    layout->addWidget(group);
    auto* box = new QDialogButtonBox(this);
    auto* ok = box->addButton(texts.GetLangText("btnOK_8"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = box->addButton(texts.GetLangText("btnCancel_8"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    setSelectedIndex(selected);
}

int LanguageDialog::selectedIndex() const {
    // The button group is exclusive by default, so at most one id is checked; checkedId gives -1
    // when none is.
    return buttons_->checkedId();
}

void LanguageDialog::setSelectedIndex(int index) {
    // button() returns null for -1 or an id that is not in the group, so such an index leaves the
    // current check unchanged.
    if (auto* button = buttons_->button(index)) button->setChecked(true);
}

}  // namespace quendral::app
