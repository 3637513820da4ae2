#include "app/StartUp.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace quendral::app {

int runQuendral(QApplication& app) {
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quendral - PRO  "));
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}

}  // namespace quendral::app
