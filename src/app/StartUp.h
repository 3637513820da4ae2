#pragma once
class QApplication;

namespace quendral::app {

// Builds the main window from the settings and language files and runs the
// event loop; returns the program's exit code.
int runQuendral(QApplication& app);

}  // namespace quendral::app
