// The system's serial devices, the paths added by hand, and their order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/PortList.h"
#include "platform/SettingsStore.h"

namespace quendral::platform {
namespace {

namespace fs = std::filesystem;

// Checks the platform port-list functions: how device names are ordered, how a scan of a fake /dev
// and sysfs tree is filtered and grouped, how scanned ports merge with paths added by hand, and
// how those hand-added paths are stored in settings. The FakeSystem fixture builds a fresh tree
// under the temp directory for each test and points PortScanRoots at its dev and sys
// subdirectories, so a scan sees only the files that test creates. TearDown deletes the tree. The
// settings test runs on an in-memory store.
TEST(PortList, NaturalOrder) {
    struct Case {
        std::string a;
        std::string b;
        bool less;
    };
    // Digit runs compare by value, so 2 sorts before 10. At equal value the shorter run comes
    // first, so "x1" precedes "x01". A proper prefix sorts first. The last pair has 20 and 21
    // digits, which is beyond 64-bit range, and it must still order correctly.
    for (const auto& c :
         std::vector<Case>{{"ttyUSB2", "ttyUSB10", true},
                           {"ttyUSB10", "ttyUSB2", false},
                           {"ttyS9", "ttyUSB0", true},
                           {"ttyUSB2", "ttyUSB2", false},
                           {"x1", "x01", true},
                           {"x01", "x1", false},
                           {"x1a", "x1b", true},
                           {"a", "ab", true},
                           {"x99999999999999999999", "x100000000000000000000", true}}) {
        EXPECT_EQ(naturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

class FakeSystem : public ::testing::Test {
  protected:
    void SetUp() override {
        // The static counter and the process id together give each fixture instance its own root,
        // so repeated or concurrent runs never share a tree.
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("quendral-ports-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        roots_.devDir = root_ / "dev";
        roots_.sysClassTtyDir = root_ / "sys";
        fs::create_directories(roots_.devDir / "serial" / "by-id");
        fs::create_directories(roots_.sysClassTtyDir);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(root_, ec);
    }
    // Creates an empty regular file named like a device node under the fake /dev.
    void Device(const std::string& name) { std::ofstream(roots_.devDir / name) << ""; }
    // Adds a sysfs entry with a device subdirectory and a newline-terminated type file, so the
    // scan sees hardware behind the name.
    void SerialS(const std::string& name, const std::string& type) {
        Device(name);
        fs::create_directories(roots_.sysClassTtyDir / name / "device");
        std::ofstream(roots_.sysClassTtyDir / name / "type") << type << "\n";
    }
    std::string Dev(const std::string& name) { return (roots_.devDir / name).string(); }

    fs::path root_;
    PortScanRoots roots_;
};

// Reading the expected list: by-id links come first, sorted by name. ttyS entries stay only with a
// sysfs device and a non-zero type, which drops ttyS1 and ttyS2. ttyUSB2 and ttyACM0 appear only
// through their by-id links. ttyUSB3 sorts before ttyUSB10. "tty" and "ttyUSBx" are left out.
TEST_F(FakeSystem, SystemPortsInGroupsAndNaturalOrder) {
    SerialS("ttyS0", "4");
    SerialS("ttyS1", "0");  // no hardware behind it
    SerialS("ttyS10", "4");
    Device("ttyS2");  // no device in sysfs
    Device("ttyUSB10");
    Device("ttyUSB2");
    Device("ttyUSB3");
    Device("ttyACM0");
    Device("rfcomm1");
    Device("tty");
    Device("ttyUSBx");
    fs::create_symlink("../../ttyUSB2", roots_.devDir / "serial" / "by-id" / "usb-FTDI_A");
    fs::create_symlink("../../ttyACM0", roots_.devDir / "serial" / "by-id" / "usb-Acme_B");
    const std::vector<std::string> expected = {Dev("serial/by-id/usb-Acme_B"),
                                               Dev("serial/by-id/usb-FTDI_A"),
                                               Dev("ttyS0"),
                                               Dev("ttyS10"),
                                               Dev("ttyUSB3"),
                                               Dev("ttyUSB10"),
                                               Dev("rfcomm1")};
    EXPECT_EQ(listSystemSerialPorts(roots_), expected);
}

TEST_F(FakeSystem, NoSerialDevices) {
    EXPECT_TRUE(listSystemSerialPorts(roots_).empty());
    // Roots that do not exist give an empty list rather than a failure.
    PortScanRoots missing{root_ / "nothing", root_ / "nothing"};
    EXPECT_TRUE(listSystemSerialPorts(missing).empty());
}

TEST_F(FakeSystem, MergedListWithPathsAddedByHand) {
    Device("ttyUSB0");
    fs::create_symlink(Dev("ttyUSB0"), root_ / "my-adapter");
    // The duplicate scanned entry collapses to one. my-adapter links to the scanned ttyUSB0 and is
    // dropped. The remaining hand-added paths follow the system ports in natural order, so sim2
    // comes before sim10.
    const std::vector<std::string> merged =
        mergePortLists({Dev("ttyUSB0"), Dev("ttyUSB0")},
                       {"/tmp/sim10", (root_ / "my-adapter").string(), "/tmp/sim2"});
    EXPECT_EQ(merged, (std::vector<std::string>{Dev("ttyUSB0"), "/tmp/sim2", "/tmp/sim10"}));
}

// addManualPort trims surrounding spaces and rejects duplicates, blank input and embedded
// newlines. Newlines would break the stored value, which is one newline-separated string.
TEST(PortList, ManualPortsInTheSettings) {
    MemorySettingsStore settings;
    EXPECT_TRUE(addManualPort(settings, "/dev/pts/3"));
    EXPECT_TRUE(addManualPort(settings, " /tmp/ttySIM "));
    EXPECT_FALSE(addManualPort(settings, "/dev/pts/3"));
    EXPECT_FALSE(addManualPort(settings, "   "));
    EXPECT_FALSE(addManualPort(settings, "/dev/a\nb"));
    EXPECT_EQ(loadManualPorts(settings), (std::vector<std::string>{"/dev/pts/3", "/tmp/ttySIM"}));
    EXPECT_TRUE(removeManualPort(settings, "/dev/pts/3"));
    EXPECT_FALSE(removeManualPort(settings, "/dev/pts/3"));
    EXPECT_EQ(loadManualPorts(settings), std::vector<std::string>{"/tmp/ttySIM"});
    // Loading skips empty lines, trims entries and drops repeats, so this raw value yields two
    // paths.
    settings.writeString("COMPortPaths", "\n/a\n\n/a\n /b \n");
    EXPECT_EQ(loadManualPorts(settings), (std::vector<std::string>{"/a", "/b"}));
}

}  // namespace
}  // namespace quendral::platform
