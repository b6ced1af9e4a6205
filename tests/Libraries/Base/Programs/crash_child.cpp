// A program that faults on request, for the crash report tests. Arguments:
// the kind of fault ("write-null", "overflow", "abort", "throw") and optionally the
// "-NOCRASH" switch, recognised on the upper-cased command line.
#include "Base/Errors/CrashReport.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{
int* volatile g_nowhere = nullptr;

// The null write is the point: the undefined-behaviour checker must let it
// fault.
__attribute__((noinline, no_sanitize("undefined"))) void CrashByWritingToNull()
{
  *g_nowhere = 1;
}

// Recursion without end (the flag never clears), which the optimiser cannot
// turn into a loop.
volatile bool g_deeper = true;

__attribute__((noinline)) int CrashByOverflow(int depth)
{
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return (g_deeper ? CrashByOverflow(depth + 1) : 0) + frame[0];
}

__attribute__((noinline)) void CrashByAbort()
{
  std::abort();
}

__attribute__((noinline)) void CrashByThrowing()
{
  throw std::runtime_error("thrown for the test");
}
}

int main(int argc, char** argv)
{
  std::string commandLine;
  for (int i = 0; i < argc; ++i)
    commandLine += std::string(argv[i]) + " ";
  for (char& c : commandLine)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  InstallCrashReport(commandLine.find("-NOCRASH") == std::string::npos);

  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "write-null")
    CrashByWritingToNull();
  else if (mode == "overflow")
    return CrashByOverflow(0);
  else if (mode == "abort")
    CrashByAbort();
  else if (mode == "throw")
    CrashByThrowing();
  return 0;
}
