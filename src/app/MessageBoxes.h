#pragma once
// Every message box of the program goes through this interface, so tests can
// read what the user would see and answer the questions.
#include <QString>

class QWidget;

namespace quendral::app {

enum class MessageAnswer { Ok, Yes, No, Cancel };
enum class QuestionButtons { YesNo, YesNoCancel };
enum class MessageKind { Information, Error };

class MessageService {
  public:
    virtual ~MessageService() = default;
    // A notice or error with an OK button.
    virtual void inform(const QString& text, const QString& caption,
                        MessageKind kind = MessageKind::Information) = 0;
    // Yes/No or Yes/No/Cancel; closing the box answers No or Cancel.
    virtual MessageAnswer ask(const QString& text, const QString& caption,
                              QuestionButtons buttons) = 0;
};

// Modal QMessageBox boxes over a parent window.
class QtMessageService : public MessageService {
  public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void inform(const QString& text, const QString& caption, MessageKind kind) override;
    MessageAnswer ask(const QString& text, const QString& caption,
                      QuestionButtons buttons) override;

  private:
    QWidget* parent_;
};

}  // namespace quendral::app
