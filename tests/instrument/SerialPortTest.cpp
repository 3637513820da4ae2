// The POSIX serial port on a pseudo-terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include "platform/SerialPort.h"
#include "simtester/SimPty.h"

namespace quendral::platform {
namespace {

// Marks the test failed with the error text when the pseudo-terminal pair cannot be opened.
std::unique_ptr<simtester::PtyEndpoint> OpenPty() {
    std::string error;
    auto pty = simtester::PtyEndpoint::Open(error);
    EXPECT_TRUE(pty) << error;
    return pty;
}

// The rate is read back on the master side of the pair, including 256000, and the same object is
// reopened for each rate.
TEST(PosixSerialPort, OpensRawAtAnyRateIgnoringMissingModemLines) {
    auto pty = OpenPty();
    PosixSerialPort port;
    for (int baud : {4800, 9600, 115200, 256000}) {
        ASSERT_TRUE(port.open(pty->SlavePath(), baud)) << port.lastError();
        EXPECT_EQ(terminalBaudRate(pty->MasterFd()), baud);
        port.close();
    }
    EXPECT_FALSE(port.isOpen());
}

TEST(PosixSerialPort, BytesBothWaysUnchanged) {
    auto pty = OpenPty();
    PosixSerialPort port;
    ASSERT_TRUE(port.open(pty->SlavePath(), 9600));
    // Every byte value, CR and LF untranslated, no echo.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    ASSERT_TRUE(port.write(all));
    std::string got(512, '\0');
    // One read on the master must return all 256 bytes the port wrote.
    const ssize_t n = ::read(pty->MasterFd(), got.data(), got.size());
    ASSERT_EQ(n, 256);
    got.resize(256);
    EXPECT_EQ(got, all);
    ASSERT_EQ(::write(pty->MasterFd(), all.data(), all.size()), 256);
    // Bytes written on the master side are counted by bytesWaiting before any read; read then
    // takes the first three and readAll the rest.
    EXPECT_EQ(port.bytesWaiting(), 256u);
    char first[3] = {};
    EXPECT_EQ(port.read(first, 3), 3u);
    EXPECT_EQ(std::string(first, 3), all.substr(0, 3));
    EXPECT_EQ(port.readAll(), all.substr(3));
    EXPECT_EQ(port.bytesWaiting(), 0u);
}

TEST(PosixSerialPort, KeepsEverythingTheDriverCouldNot) {
    auto pty = OpenPty();
    PosixSerialPort port;
    ASSERT_TRUE(port.open(pty->SlavePath(), 115200));
    // Far more than the driver's buffer; the port drains it on every poll.
    std::string sent;
    for (int i = 0; i < 200000; ++i)
        sent += static_cast<char>('A' + i % 26);
    std::size_t written = 0;
    // Writes on the master in chunks of at most 4096 bytes; polling bytesWaiting between them
    // empties the driver so the master can keep writing, and the guard bounds the loop if it
    // cannot.
    for (int guard = 0; written < sent.size() && guard < 100000; ++guard) {
        const ssize_t n = ::write(pty->MasterFd(), sent.data() + written,
                                  std::min<std::size_t>(4096, sent.size() - written));
        if (n > 0) written += static_cast<std::size_t>(n);
        port.bytesWaiting();
    }
    ASSERT_EQ(written, sent.size());
    EXPECT_EQ(port.bytesWaiting(), sent.size());
    EXPECT_EQ(port.readAll(), sent);
}

TEST(PosixSerialPort, PurgeAndReadWithTimeOut) {
    auto pty = OpenPty();
    PosixSerialPort port;
    ASSERT_TRUE(port.open(pty->SlavePath(), 9600));
    ASSERT_EQ(::write(pty->MasterFd(), "old", 3), 3);
    // The poll moves 'old' out of the driver first, so purgeInput must also clear what the port
    // already holds.
    port.bytesWaiting();
    port.purgeInput();
    EXPECT_EQ(port.bytesWaiting(), 0u);
    char c = 0;
    EXPECT_EQ(port.read(&c, 1, 20), 0u);  // nothing within 20 ms
    ASSERT_EQ(::write(pty->MasterFd(), "n", 1), 1);
    EXPECT_EQ(port.read(&c, 1, 1000), 1u);
    EXPECT_EQ(c, 'n');
}

// While one object holds the device, a second open fails with a non-empty error, and it succeeds
// once the first closes.
TEST(PosixSerialPort, ExclusiveOpen) {
    auto pty = OpenPty();
    PosixSerialPort first;
    PosixSerialPort second;
    ASSERT_TRUE(first.open(pty->SlavePath(), 9600));
    EXPECT_FALSE(second.open(pty->SlavePath(), 9600));
    EXPECT_NE(second.lastError(), "");
    first.close();
    EXPECT_TRUE(second.open(pty->SlavePath(), 9600));
}

TEST(PosixSerialPort, WhatCannotBeOpened) {
    PosixSerialPort port;
    // The error text names the path that failed.
    EXPECT_FALSE(port.open("/nonexistent/ttyQD", 9600));
    EXPECT_NE(port.lastError().find("/nonexistent/ttyQD"), std::string::npos);
    EXPECT_FALSE(port.open("/dev/null", 9600));  // not a serial device
    EXPECT_FALSE(port.isOpen());
    // A closed port takes no writes and has nothing to read.
    EXPECT_FALSE(port.write("MRD\r"));
    EXPECT_EQ(port.bytesWaiting(), 0u);
    char c;
    EXPECT_EQ(port.read(&c, 1, 0), 0u);
    port.purgeInput();
    port.close();
}

// Opens, writes and closes three times on one pair; the master still receives each byte.
TEST(PosixSerialPort, ThePseudoTerminalSurvivesReopening) {
    auto pty = OpenPty();
    PosixSerialPort port;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(port.open(pty->SlavePath(), 9600));
        ASSERT_TRUE(port.write("x"));
        char c = 0;
        ASSERT_EQ(::read(pty->MasterFd(), &c, 1), 1);
        port.close();
    }
}

}  // namespace
}  // namespace quendral::platform
