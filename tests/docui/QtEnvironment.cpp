/*
 * Creates the one QApplication that widget tests need before the first test and deletes it after
 * the last, through a global googletest environment registered during static initialisation.
 */
#include <gtest/gtest.h>

#include <QApplication>

namespace {

// Widget tests need one QApplication for the whole run.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // Static, because QApplication keeps using argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "docui_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
