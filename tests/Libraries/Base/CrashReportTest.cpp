#include "Base/Errors/CrashReport.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace
{
// Runs a copy of the faulting program inside the test's folder, so that its
// report lands there.
class CrashChild
{
public:
  CrashChild() : m_program(m_dir / "crash_child") { std::filesystem::copy_file(ZV_CRASH_CHILD, m_program); }
  int Run(const std::string& arguments) const
  {
    return std::system((m_program.string() + " " + arguments + " >/dev/null 2>&1").c_str());
  }
  std::filesystem::path ReportPath() const { return m_program.string() + ".crash.txt"; }
  std::string Report() const { return zvtest::ReadFile(ReportPath()); }

private:
  zvtest::TempDir m_dir;
  std::filesystem::path m_program;
};

int Count(const std::string& text, const std::string& piece)
{
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

// The pieces must appear in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces)
{
  std::size_t at = 0;
  for (const std::string& piece : pieces)
  {
    const std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing: " << piece << "\n" << text;
    at = found + piece.size();
  }
}
}

TEST(CrashReport, AWriteToNullIsReportedWithRegistersStackAndModules)
{
  CrashChild child;
  EXPECT_NE(child.Run("write-null"), 0);
  EXPECT_NE(child.Run("write-null"), 0);
  const std::string report = child.Report();
  EXPECT_EQ(Count(report, "******* UNHANDLED EXCEPTION ******* \r\n"), 2); // appended, run after run
  ExpectInOrder(report,
                {"******* UNHANDLED EXCEPTION ******* \r\n\r\n",
                 "Exception code: C0000005 ACCESS_VIOLATION\r\n", "Fault address:  ", "crash_child\r\n",
                 "\r\nWrite to location 0000000000000000 caused an access violation.\r\n",
                 "\r\nRegisters:\r\nRAX:", "CS:RIP:", "\r\nBytes at CS:EIP:\r\n", "\r\nBytes at SS:ESP:\r\n",
                 "\r\nSystem Info:\r\n", "#Processor: ", "\r\nStack Frame:\r\n", "CrashByWritingToNull",
                 "main +", "\r\nModule list: names, addresses:\r\n", "crash_child\r\n", "\r\n--end--\r\n\r\n",
                 "******* UNHANDLED EXCEPTION *******"});
  // The stack words stand four to a line after their address.
  const std::string heading = "Bytes at SS:ESP:\r\n";
  const std::size_t first = report.find(heading) + heading.size();
  const std::string row = report.substr(first, report.find('\n', first) - first);
  EXPECT_TRUE(std::regex_match(row, std::regex("[0-9a-f]{16}:( [0-9a-f]{16}){4}\r"))) << row;
}

TEST(CrashReport, AStackOverflowIsNamedWithoutTheAccessLine)
{
  CrashChild child;
  EXPECT_NE(child.Run("overflow"), 0);
  const std::string report = child.Report();
  ExpectInOrder(report, {"Exception code: C00000FD STACK_OVERFLOW\r\n", "\r\nRegisters:\r\n", "--end--"});
  EXPECT_EQ(report.find("caused an access violation"), std::string::npos) << report;
}

TEST(CrashReport, OtherFaultsAreNamedByTheSystemText)
{
  CrashChild child;
  EXPECT_NE(child.Run("abort"), 0);
  EXPECT_NE(child.Run("throw"), 0);
  const std::string report = child.Report();
  ExpectInOrder(report, {"Exception code: E0000006 Aborted\r\n", "CrashByAbort", "--end--",
                         "Exception code: E06D7363 C++ exception std::runtime_error: thrown for the test\r\n",
                         "CrashByThrowing", "--end--"});
}

TEST(CrashReport, TheSwitchTurnsTheReportOff)
{
  CrashChild child;
  EXPECT_NE(child.Run("write-null -nocrash"), 0);
  EXPECT_FALSE(std::filesystem::exists(child.ReportPath()));
  CrashContext context;
  EXPECT_EQ(WriteCrashReport(&context, false), 0);
}

TEST(CrashReport, NamesTheCodesOfItsTable)
{
  EXPECT_STREQ(CrashExceptionName(0xC0000094), "INT_DIVIDE_BY_ZERO");
  EXPECT_STREQ(CrashExceptionName(0x80000003), "BREAKPOINT");
  EXPECT_EQ(CrashExceptionName(0xE0000006), nullptr);
}
