/*
 * Creates the Qt application object and hands control to start-up.
 */
#include <QApplication>

#include "app/StartUp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return quendral::app::runQuendral(app);
}
