/*
 * Builds a new document window's caption from the file name and an optional prefix.
 */
#include "app/DocumentWindow.h"

#include "app/UiTexts.h"

namespace quendral::app {

QString DocumentWindowCaption(const std::filesystem::path& fileName, const QString& captionPrefix) {
    // Only the last path part shows: prefix "Tree" and "docs/a.qdf" give "Tree     (a.qdf)".
    const QString name = PathToQString(fileName.filename());
    if (captionPrefix.isEmpty()) return name;
    return captionPrefix + QStringLiteral("     (") + name + QStringLiteral(")");
}

}  // namespace quendral::app
