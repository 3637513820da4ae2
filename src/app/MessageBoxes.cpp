/*
 * Shows the message service's notices and questions as modal QMessageBox boxes over the stored
 * parent widget, then turns the clicked button back into a MessageAnswer.
 */
#include "app/MessageBoxes.h"

#include <QMessageBox>

namespace quendral::app {

void QtMessageService::inform(const QString& text, const QString& caption, MessageKind kind) {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    caption, text, QMessageBox::Ok, parent_);
    box.exec();
}

MessageAnswer QtMessageService::ask(const QString& text, const QString& caption,
                                    QuestionButtons buttons) {
    const bool withCancel = buttons == QuestionButtons::YesNoCancel;
    QMessageBox box(QMessageBox::Question, caption, text,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                               : QMessageBox::Yes | QMessageBox::No,
                    parent_);
    // Escape and the title-bar close button pick this button, so closing the box answers Cancel
    // when the box has one and No when it does not.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Any other result counts as the escape answer, so the caller only ever sees Yes, No
            // or Cancel.
            return withCancel ? MessageAnswer::Cancel : MessageAnswer::No;
    }
}

}  // namespace quendral::app
