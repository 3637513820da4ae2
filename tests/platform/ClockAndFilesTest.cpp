/*
 * These tests check the clock abstraction, atomic file writing and the discovery of program
 * folders. VirtualClock advances only through sleepMs, which makes waits testable.
 * writeFileAtomically either replaces the whole file or changes nothing. ProgramPaths builds its
 * folders from environment variables, which the test sets and must unset again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/ProgramPaths.h"

using namespace quendral::platform;

TEST(Clock, VirtualClockAdvancesOnlyBySleeping) {
    VirtualClock clock(1000);
    EXPECT_EQ(clock.nowMs(), 1000);
    clock.sleepMs(250);
    clock.sleepMs(-5);  // a negative wait is no wait
    // 1000 + 250 + 0 = 1250; the negative sleep adds nothing.
    EXPECT_EQ(clock.nowMs(), 1250);
    SteadyClock steady;
    const auto a = steady.nowMs();
    EXPECT_LE(a, steady.nowMs());
}

TEST(Clock, DayFractionsConvertToMilliseconds) {
    // The link's time-outs were written as fractions of a day.
    EXPECT_EQ(dayFractionToMs(1.0 / 86400.0), 1000);
    // One day is 86,400,000 ms, so 0.00001 of a day is 864 ms.
    EXPECT_EQ(dayFractionToMs(0.00001), 864);
    EXPECT_EQ(dayFractionToMs(0.00003), 2592);
    EXPECT_EQ(dayFractionToMs(0.0), 0);
}

TEST(FileOps, AtomicWriteReplacesWholeFileOrNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "quendral-fileops-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "doc.qdl";
    ASSERT_TRUE(writeFileAtomically(file, "first version"));
    // Fourteen bytes with an embedded NUL, which checks that the content is written in binary and
    // not cut short.
    ASSERT_TRUE(writeFileAtomically(file, std::string("second\0version", 14)));
    EXPECT_EQ(readFileBytes(file), std::string("second\0version", 14));

    // A folder the writer cannot write to: the old file stays, nothing is left behind.
    if (::geteuid() != 0) {
        ::chmod(dir.c_str(), 0555);
        EXPECT_FALSE(writeFileAtomically(file, "third"));
        ::chmod(dir.c_str(), 0755);
        EXPECT_EQ(readFileBytes(file), std::string("second\0version", 14));
    }
    EXPECT_FALSE(writeFileAtomically(dir / "no-such-folder" / "x", "y"));
    EXPECT_FALSE(readFileBytes(dir / "missing").has_value());
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    // Only doc.qdl remains, so the failed writes left no temporary files behind.
    EXPECT_EQ(entries, 1);
    std::filesystem::remove_all(dir);
}

TEST(ProgramPaths, EnvironmentChoosesTheFolders) {
    ::setenv("QUENDRAL_RESOURCES", "/opt/q/res", 1);
    ::setenv("XDG_DATA_HOME", "/tmp/qdata", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/qconfig", 1);
    const auto p = ProgramPaths::discover();
    EXPECT_EQ(p.resourceDir, "/opt/q/res");
    EXPECT_EQ(p.languageDir(), "/opt/q/res/lang");
    EXPECT_EQ(p.resultsDir(), "/tmp/qdata/Quendral/Results");
    EXPECT_EQ(p.testResultsDir(), "/tmp/qdata/Quendral/TestResults");
    EXPECT_EQ(p.pdfReportDir(), "/tmp/qdata/Quendral/PDF_Report");
    // The results and settings paths append a Quendral folder to the XDG directories.
    EXPECT_EQ(p.settingsFile(), "/tmp/qconfig/Quendral/settings.conf");
    ::unsetenv("QUENDRAL_RESOURCES");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
}
