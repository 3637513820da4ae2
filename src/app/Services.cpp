/*
 * Implements the file dialogs with QFileDialog, parented to whatever widget was last set, and
 * opens URLs through QDesktopServices. A cancelled or empty choice becomes nullopt.
 */
#include "app/Services.h"

#include <QDesktopServices>
#include <QFileDialog>

#include "app/UiTexts.h"

namespace quendral::app {

std::optional<std::filesystem::path> QtFileDialogs::openFile(const QString& title,
                                                             const std::filesystem::path& folder,
                                                             const QString& filter) {
    const QString name =
        QFileDialog::getOpenFileName(parent_, title, PathToQString(folder), filter);
    // Qt returns an empty name when the user cancels.
    if (name.isEmpty()) return std::nullopt;
    return QStringToPath(name);
}

std::optional<std::filesystem::path> QtFileDialogs::saveFile(const QString& title,
                                                             const std::filesystem::path& preset,
                                                             const QString& filter,
                                                             const QString& defaultSuffix) {
    // The dialog starts in the preset's folder; the preset file is selected only when it has a
    // file name.
    QFileDialog dialog(parent_, title, PathToQString(preset.parent_path()), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // Clearing this option keeps Qt's question before overwriting an existing file, as the
    // interface requires.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!preset.filename().empty()) dialog.selectFile(PathToQString(preset));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QStringToPath(dialog.selectedFiles().constFirst());
}

bool DesktopUrlOpener::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace quendral::app
