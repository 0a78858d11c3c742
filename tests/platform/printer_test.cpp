#include "platform/printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "scoped_env.h"
#include "../support/temp_dir.h"

namespace ny94::platform {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void send(PrinterPorts& ports, int port, const std::string& bytes) {
  for (const char c : bytes) ports.output(port, static_cast<uint8_t>(c));
}

// What the print job's ready check sees: not ready when status AND 69h is set.
bool ready(uint8_t status) { return (status & 0x69) == 0; }

TEST(Printer, FileTargetGetsEveryByteAppended) {
  TempDir tmp;
  const fs::path file = tmp.path() / "lpt2.prn";
  std::ofstream(file, std::ios::binary) << "earlier\n";
  PrinterPorts ports;
  ports.set_target(1, file.string());
  EXPECT_EQ(ports.status(1), 0x90);
  const std::string bytes("\x1b@page\r\n\x00\xff\x0c", 11);
  send(ports, 1, bytes);
  EXPECT_EQ(contents(file), "earlier\n" + bytes);  // on its way as it is printed
  ports.close(1);
  send(ports, 1, "more");  // opens the port again
  ports.close(1);
  EXPECT_EQ(contents(file), "earlier\n" + bytes + "more");
}

TEST(Printer, UnmappedOrUnopenablePortIsNotReady) {
  TempDir tmp;
  PrinterPorts ports;
  ports.set_target(2, (tmp.path() / "no" / "such" / "dir").string());
  for (const int port : {0, 2, -1, 4}) {
    EXPECT_EQ(ports.status(port), 0x08) << port;
    EXPECT_FALSE(ready(ports.status(port))) << port;
    ports.output(port, 'x');  // goes nowhere, quietly
    ports.close(port);
  }
  ports.set_target(0, (tmp.path() / "lpt1").string());
  EXPECT_TRUE(ready(ports.status(0)));
  EXPECT_FALSE(fs::exists(tmp.path() / "no"));
}

TEST(Printer, CommandTargetReadsTheBytes) {
  TempDir tmp;
  const fs::path out = tmp.path() / "printed";
  PrinterPorts ports;
  ports.set_target(0, "|cat > '" + out.string() + "'");
  EXPECT_EQ(ports.status(0), 0x90);
  send(ports, 0, "line 1\r\n\x0c");
  ports.close(0);  // the command sees the end of its input and finishes
  EXPECT_EQ(contents(out), "line 1\r\n\x0c");
}

TEST(Printer, CommandThatStopsReadingCostsOnlyTheBytes) {
  PrinterPorts ports;
  ports.set_target(3, "|true");
  for (int i = 0; i < 200000; ++i) ports.output(3, 'x');  // far beyond any pipe buffer
  ports.close(3);
  // Still running: a new command on the same port takes bytes again.
  TempDir tmp;
  ports.set_target(3, "|cat > '" + (tmp.path() / "again").string() + "'");
  send(ports, 3, "ok");
  ports.close(3);
  EXPECT_EQ(contents(tmp.path() / "again"), "ok");
}

TEST(Printer, PortsMoveWithTheirStreamsAndCloseAtTheEnd) {
  TempDir tmp;
  const fs::path out = tmp.path() / "moved";
  {
    PrinterPorts first;
    first.set_target(0, "|cat > '" + out.string() + "'");
    send(first, 0, "ab");
    PrinterPorts second(std::move(first));
    send(second, 0, "cd");
    PrinterPorts third;
    third = std::move(second);
    send(third, 0, "ef");
  }  // only the last owner closes, and its close waits for the command
  EXPECT_EQ(contents(out), "abcdef");
}

TEST(Printer, EnvironmentNamesTheTargets) {
  const ScopedEnv lpt1("NY94_LPT1", "/dev/usb/lp0");
  const ScopedEnv lpt2("NY94_LPT2", nullptr);
  const ScopedEnv lpt4("NY94_LPT4", "|lp -d office");
  const PrinterPorts ports = PrinterPorts::from_environment();
  EXPECT_EQ(ports.target(0), "/dev/usb/lp0");
  EXPECT_EQ(ports.target(1), "");
  EXPECT_EQ(ports.target(3), "|lp -d office");
}

}  // namespace
}  // namespace ny94::platform
