/*
 * Converts language texts, held as bytes of the language's code page, to and from screen strings
 * by way of UTF-8, and converts paths to and from Qt strings through Qt's local file-name
 * encoding.
 */
#include "app/UiTexts.h"

#include <QFile>

namespace quendral::app {

UiTexts::UiTexts(std::shared_ptr<const LanguageTexts> texts, int codePage)
    : texts_(std::move(texts)), codePage_(platform::CodePage::get(codePage)) {}

QString UiTexts::GetLangText(std::string_view key) const {
    return fromBytes(texts_->GetLangText(key));
}

QString UiTexts::fromBytes(std::string_view bytes) const {
    // Code-page bytes become UTF-8 first, because the QString is built from UTF-8.
    const std::string utf8 = codePage_->toUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string UiTexts::toBytes(const QString& text) const {
    return codePage_->fromUtf8(text.toStdString());
}

QString PathToQString(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::filesystem::path QStringToPath(const QString& text) {
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

}  // namespace quendral::app
