#pragma once
// Stand-ins for the user and the desktop, a throw-away folder, and a
// resource folder with a main INI file and a small English language file.
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/MessageBoxes.h"
#include "app/Printers.h"
#include "app/Services.h"
#include "document/Document.h"
#include "platform/ProgramPaths.h"

namespace quendral::app::test {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);
// Every regular file below `folder`, as paths relative to it, sorted.
std::vector<std::string> ListTree(const std::filesystem::path& folder);

// One message box the user saw.
struct ShownMessage {
    QString text;
    QString caption;
    bool question = false;
    bool operator==(const ShownMessage&) const = default;
};

// Records every box and answers the questions from a script; a question
// without a scripted answer counts as a test failure and answers Cancel/No.
class ScriptedMessages : public MessageService {
  public:
    void inform(const QString& text, const QString& caption, MessageKind kind) override;
    MessageAnswer ask(const QString& text, const QString& caption,
                      QuestionButtons buttons) override;

    std::vector<ShownMessage> shown;
    std::deque<MessageAnswer> answers;
    // The texts of all boxes, in order.
    std::vector<QString> texts() const;
};

class ScriptedFileDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> openFile(const QString& title,
                                                  const std::filesystem::path& folder,
                                                  const QString& filter) override;
    std::optional<std::filesystem::path> saveFile(const QString& title,
                                                  const std::filesystem::path& preset,
                                                  const QString& filter,
                                                  const QString& defaultSuffix) override;
    std::deque<std::optional<std::filesystem::path>> openAnswers;
    std::deque<std::optional<std::filesystem::path>> saveAnswers;
    std::vector<QString> openFilters;
    std::vector<std::filesystem::path> savePresets;
};

class RecordingUrlOpener : public UrlOpener {
  public:
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return succeed;
    }
    std::vector<QUrl> opened;
    bool succeed = true;
};

class FixedPrinters : public PrinterCatalogue {
  public:
    explicit FixedPrinters(QStringList names) : names_(std::move(names)) {}
    QStringList printerNames() const override { return names_; }

  private:
    QStringList names_;
};

// A resource folder: "Quendral_Main.ini" with the given text and lang/ with
// English.ini holding `englishKeys` (key=text lines), unless it is nullopt.
std::filesystem::path MakeResources(const std::filesystem::path& folder, const std::string& mainIni,
                                    const std::optional<std::string>& englishKeys);
std::string DefaultMainIni();
// key=text lines of every caption the tests read.
std::string EnglishTexts();

// Program folders below `root`.
platform::ProgramPaths MakePaths(const std::filesystem::path& root);

// A small document: object "Plant" with block "Board" holding fuse "F1" and
// a measurement "M1" with one raw record.
Document SampleDocument();
// Writes the sample with the document writer.
void WriteSampleDocument(const std::filesystem::path& file);

// Runs `act` on the next modal dialog as soon as it is shown (then the
// dialog is accepted unless `act` closed it).
void OnNextModalDialog(std::function<void(QDialog&)> act);

}  // namespace quendral::app::test
