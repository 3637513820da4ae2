#pragma once
// Language texts for the screen: the language file's bytes converted from the
// language's code page.
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "model/LanguageTexts.h"
#include "platform/CodePage.h"

namespace quendral::app {

class UiTexts {
  public:
    UiTexts(std::shared_ptr<const LanguageTexts> texts, int codePage);

    // The text of a key as the screen shows it ("**" for a missing key).
    QString GetLangText(std::string_view key) const;
    // The text's bytes, for code that keeps texts in the code page.
    std::string bytes(std::string_view key) const { return texts_->GetLangText(key); }

    // Conversions between the language's code page and the screen.
    QString fromBytes(std::string_view bytes) const;
    std::string toBytes(const QString& text) const;

    const LanguageTexts& texts() const { return *texts_; }
    const platform::CodePage& codePage() const { return *codePage_; }

  private:
    std::shared_ptr<const LanguageTexts> texts_;
    std::shared_ptr<const platform::CodePage> codePage_;
};

// Paths as Qt shows them and back (file names are bytes on Linux).
QString PathToQString(const std::filesystem::path& path);
std::filesystem::path QStringToPath(const QString& text);

}  // namespace quendral::app
