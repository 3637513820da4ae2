/*
 * Builds the Structure Names dialog: one editable combo box per named item kind, placed in the top
 * row, on the General page or on the Installation page, plus Add Name, Default Names, OK and
 * Cancel. Typing in a box writes the default name into the shared StructureNames at once. Add
 * Name, Default Names and OK go through the names core. The filling_ flag keeps refills done by
 * the code from being taken as typing, and current_ records which kind Add Name acts on, set by
 * focus or typing. Each showing reloads from the files and settings, which replaces edits that OK
 * did not store.
 */
#include "app/StructureNamesDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/UiTexts.h"
#include "document/edit/ItemKinds.h"

namespace quendral::app {

StructureNamesDialog::StructureNamesDialog(StructureNames& names, StructureNamesFiles files,
                                           platform::SettingsStore& settings, const UiTexts& texts,
                                           QWidget* parent)
    : QDialog(parent), names_(names), files_(std::move(files)), settings_(settings), texts_(texts) {
    setObjectName(QStringLiteral("frmStructNames"));
    setWindowTitle(texts.GetLangText(LK("frmStructNames_30")));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    layout->addLayout(top);
    pages_ = new QTabWidget(this);
    pages_->setTabPosition(QTabWidget::South);
    auto* installation = new QWidget(pages_);
    installation->setObjectName(QStringLiteral("tsInstalation"));
    auto* general = new QWidget(pages_);
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto* installationForm = new QFormLayout(installation);
    auto* generalForm = new QFormLayout(general);
    pages_->addTab(installation, texts.GetLangText(LK("tsInstalation_15")));
    pages_->addTab(general, texts.GetLangText(LK("tsGeneral_15")));
    layout->addWidget(pages_, 1);

    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind) {
        const ItemKindInfo* info = FindItemKind(kind);
        // Kinds without an ItemKindInfo or without a default-name key get no box, so their boxes_
        // entry stays null; box() callers and fillBoxes skip such kinds.
        if (!info || info->defaultNameKey.empty()) continue;
        auto* box = new QComboBox(this);
        box->setEditable(true);
        // NoInsert stops Enter from adding the typed text to the list, so names join the list only
        // through Add Name. With no completer, the typed text is not auto-completed from the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setObjectName(
            QString::fromLatin1(info->key.data(), static_cast<qsizetype>(info->key.size())));
        // The filter goes on both the box and its line edit, because focus can land on either;
        // eventFilter matches both.
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        connect(box, &QComboBox::editTextChanged, this,
                [this, kind](const QString& text) { boxTextChanged(kind, text); });
        // boxes_ is indexed by the kind number itself and has kLastNamedKind + 1 entries, so
        // indexes below kFirstNamedKind always stay null.
        boxes_[static_cast<std::size_t>(kind)] = box;
        // Label: the upper-cased default name followed by " :".
        const QString label =
            texts.fromBytes(platform::upperAscii(texts.bytes(info->defaultNameKey))) +
            QStringLiteral(" :");
        // The Object box sits above the tabs. Kinds ikFloor to ikTable go on the General page, and
        // every other kind goes on the Installation page.
        if (kind == ikObject)
            top->addRow(label, box);
        else if (kind >= ikFloor && kind <= ikTable)
            generalForm->addRow(label, box);
        else
            installationForm->addRow(label, box);
    }

    auto* buttons = new QHBoxLayout;
    addName_ = new QPushButton(texts.GetLangText(LK("btnAddName_10")), this);
    addName_->setObjectName(QStringLiteral("btnAddName"));
    defaultNames_ = new QPushButton(texts.GetLangText(LK("btnDefNames_15")), this);
    defaultNames_->setObjectName(QStringLiteral("btnDefNames"));
    auto* ok = new QPushButton(texts.GetLangText(LK("btnOK_8")), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(texts.GetLangText(LK("btnCancel_8")), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(addName_);
    buttons->addWidget(defaultNames_);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(addName_, &QPushButton::clicked, this, &StructureNamesDialog::addName);
    connect(defaultNames_, &QPushButton::clicked, this, &StructureNamesDialog::defaultNames);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The button starts disabled and is only enabled after a box's text changes to a name that
    // mayAddName accepts.
    addName_->setEnabled(false);
    fillBoxes();
}

QComboBox* StructureNamesDialog::box(std::int32_t kind) const {
    // Kinds out of range give nullptr instead of an out-of-bounds read of boxes_.
    if (kind < kFirstNamedKind || kind > kLastNamedKind) return nullptr;
    return boxes_[static_cast<std::size_t>(kind)];
}

void StructureNamesDialog::fillBoxes() {
    // clear, addItem and setEditText all emit editTextChanged. filling_ makes boxTextChanged
    // ignore those signals, so a refill neither writes names back nor moves current_.
    filling_ = true;
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind) {
        QComboBox* b = box(kind);
        if (!b) continue;
        b->clear();
        for (const auto& name : names_.offeredNames(kind))
            b->addItem(texts_.fromBytes(name));
        b->setEditText(texts_.fromBytes(names_.defaultName(kind)));
    }
    filling_ = false;
}

void StructureNamesDialog::reloadFromStore() {
    // The stored lists from the files are read first and the settings second, and the boxes are
    // filled only after both.
    FillStructNameCombos(names_, files_.load());
    LoadStructNamesFromRegistry(names_, settings_);
    fillBoxes();
    // A current_ of 0 means no box has been chosen yet; addName then returns at once.
    current_ = 0;
    addName_->setEnabled(false);
}

void StructureNamesDialog::showEvent(QShowEvent* event) {
    reloadFromStore();
    QDialog::showEvent(event);
}

bool StructureNamesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        // Entering a box makes it the one Add Name acts on, with nothing to add yet.
        for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind) {
            QComboBox* b = box(kind);
            if (b && (watched == b || watched == b->lineEdit())) {
                current_ = kind;
                addName_->setEnabled(false);
                break;
            }
        }
    return QDialog::eventFilter(watched, event);
}

void StructureNamesDialog::boxTextChanged(std::int32_t kind, const QString& text) {
    if (filling_) return;
    // Each keystroke changes the running program's default name immediately. Cancel does not undo
    // this; only the next showing reloads the stored value.
    names_.setDefaultName(kind, texts_.toBytes(text));
    current_ = kind;
    addName_->setEnabled(names_.mayAddName(kind));
}

void StructureNamesDialog::addName() {
    // If the names core refuses the name, the box keeps its list and text unchanged.
    if (current_ == 0 || !names_.addName(current_)) return;
    const std::int32_t kind = current_;
    filling_ = true;
    QComboBox* b = box(kind);
    // The typed text is saved before the list is rebuilt and put back afterwards, so the box keeps
    // showing what the user entered.
    const QString text = b->currentText();
    b->clear();
    for (const auto& name : names_.offeredNames(kind))
        b->addItem(texts_.fromBytes(name));
    b->setEditText(text);
    filling_ = false;
    // The new name is now in the list, so there is nothing to add until the text changes again.
    addName_->setEnabled(false);
}

void StructureNamesDialog::defaultNames() {
    // Like typing, this changes the running names at once, and Cancel keeps the change until the
    // next showing reloads.
    DefaultStructNames(names_, texts_.texts());
    fillBoxes();
    addName_->setEnabled(false);
}

void StructureNamesDialog::accept() {
    // The names are stored before QDialog::accept closes the dialog.
    StoreStructureNames(names_, files_, settings_);
    QDialog::accept();
}

}  // namespace quendral::app
