#pragma once
// Help > About: product name, version and the maker's web site and mail
// address as links.
#include <QDialog>

class QLabel;

namespace quendral::app {

class MessageService;
class UiTexts;
class UrlOpener;

inline constexpr const char* kMakerWebSite = "https://quendral.example.org";
inline constexpr const char* kMakerMailAddress = "support@quendral.example.org";

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    AboutDialog(const UiTexts& texts, UrlOpener& urls, MessageService& messages,
                QWidget* parent = nullptr);

    // The main window's title, refreshed with the commands.
    void setProductTitle(const QString& title);
    QLabel* webLink() const { return web_; }
    QLabel* mailLink() const { return mail_; }
    QLabel* productTitleLabel() const { return productTitle_; }

    // Opens a link's target once; tells the user when the desktop cannot,
    // and shows the link as visited.
    void openLink(QLabel* link, const QString& target);

  private:
    UrlOpener& urls_;
    MessageService& messages_;
    QLabel* productTitle_;
    QLabel* web_;
    QLabel* mail_;
};

}  // namespace quendral::app
