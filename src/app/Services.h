#pragma once
// The outside world of the application layer, behind small interfaces so the
// tests can stand in for the user: file dialogs and the desktop's URL handler.
#include <QString>
#include <QUrl>
#include <filesystem>
#include <optional>

class QWidget;

namespace quendral::app {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The file the user chose to open; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> openFile(const QString& title,
                                                          const std::filesystem::path& folder,
                                                          const QString& filter) = 0;
    // The file name the user chose to save to, after confirming the overwrite
    // of an existing file; `defaultSuffix` is added to a name without one.
    virtual std::optional<std::filesystem::path> saveFile(const QString& title,
                                                          const std::filesystem::path& preset,
                                                          const QString& filter,
                                                          const QString& defaultSuffix) = 0;
};

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::filesystem::path> openFile(const QString& title,
                                                  const std::filesystem::path& folder,
                                                  const QString& filter) override;
    std::optional<std::filesystem::path> saveFile(const QString& title,
                                                  const std::filesystem::path& preset,
                                                  const QString& filter,
                                                  const QString& defaultSuffix) override;

  private:
    QWidget* parent_;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Opens the address with the desktop's application for it; false when
    // the desktop could not.
    virtual bool openUrl(const QUrl& url) = 0;
};

class DesktopUrlOpener : public UrlOpener {
  public:
    bool openUrl(const QUrl& url) override;
};

}  // namespace quendral::app
