#include "app/DocumentWindow.h"

#include <system_error>

#include "app/MessageBoxes.h"
#include "app/UiTexts.h"
#include "platform/ProgramPaths.h"

namespace quendral::app {

QString DocumentWindowCaption(const std::filesystem::path& fileName, const QString& captionPrefix) {
    const QString name = PathToQString(fileName.filename());
    if (captionPrefix.isEmpty()) return name;
    return captionPrefix + QStringLiteral("     (") + name + QStringLiteral(")");
}

namespace {

void removeTemporaryText(const platform::ProgramPaths& paths, const std::filesystem::path& name) {
    if (name.empty()) return;
    std::error_code ec;
    std::filesystem::remove(paths.resultsDir() / name.filename(), ec);
}

}  // namespace

bool ConfirmDocumentClose(DocumentWindow& window, DocumentWindowHost& host) {
    if (window.busy()) return false;
    TDocumentData& data = window.documentData();
    const UiTexts& texts = host.texts();
    const QString caption = texts.GetLangText("mbcConfirmation_20");
    if (!data.SavedToFile) {
        const QString text = texts.GetLangText("msgWantSaveFile_50") + QStringLiteral("      ''") +
                             PathToQString(data.FileName.stem()) + QStringLiteral("''");
        switch (host.messages().ask(text, caption, QuestionButtons::YesNoCancel)) {
            case MessageAnswer::Yes:
                host.saveActiveDocument();
                if (data.SaveCancelled) {
                    data.SaveCancelled = false;
                    return false;
                }
                if (!data.SavedToFile) return false;  // the write failed
                break;
            case MessageAnswer::No:
                data.Modified = false;
                // The user gave up the document: its temporary texts go too.
                removeTemporaryText(host.paths(), data.DownloadTempFile);
                removeTemporaryText(host.paths(), data.ImportTempFile);
                break;
            default:
                return false;
        }
    }
    if (data.Modified) {
        const QString text = texts.GetLangText("msgWantSaveChanges_50") +
                             QStringLiteral("      ''") + PathToQString(data.FileName.stem()) +
                             QStringLiteral("''");
        switch (host.messages().ask(text, caption, QuestionButtons::YesNoCancel)) {
            case MessageAnswer::Yes:
                host.saveActiveDocument();
                if (data.SaveCancelled) {
                    data.SaveCancelled = false;
                    return false;
                }
                if (data.Modified) return false;  // the write failed
                break;
            case MessageAnswer::No:
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace quendral::app
