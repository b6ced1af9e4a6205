/*
 * Writes a text report about a crash next to the program. InstallCrashReport settles the report's
 * path and installs a handler, which passes the crash context to WriteCrashReport. That opens the
 * file and runs the section writers in a fixed order: exception, registers, code bytes, stack,
 * system, call stack and modules. The path in g_reportPath is the only state they share between
 * calls. Text is built in fixed arrays, since the heap may be damaged after a crash.
 */
#include "Base/Errors/CrashReport.h"

#include "Platform/Crash/CrashProbe.h"
#include "Platform/Crash/CrashSignals.h"
#include "Platform/Os/ProgramPath.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
constexpr std::uint32_t kAccessViolation = 0xC0000005;

struct CodeName
{
  std::uint32_t code;
  const char* name;
};

constexpr CodeName kNames[] = {
    {0x80000001, "GUARD_PAGE"},
    {0x80000002, "DATATYPE_MISALIGNMENT"},
    {0x80000003, "BREAKPOINT"},
    {0x80000004, "SINGLE_STEP"},
    {kAccessViolation, "ACCESS_VIOLATION"},
    {0xC0000006, "IN_PAGE_ERROR"},
    {0xC0000008, "INVALID_HANDLE"},
    {0xC000001D, "ILLEGAL_INSTRUCTION"},
    {0xC0000025, "NONCONTINUABLE_EXCEPTION"},
    {0xC0000026, "INVALID_DISPOSITION"},
    {0xC000008C, "ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008D, "FLT_DENORMAL_OPERAND"},
    {0xC000008E, "FLT_DIVIDE_BY_ZERO"},
    {0xC000008F, "FLT_INEXACT_RESULT"},
    {0xC0000090, "FLT_INVALID_OPERATION"},
    {0xC0000091, "FLT_OVERFLOW"},
    {0xC0000092, "FLT_STACK_CHECK"},
    {0xC0000093, "FLT_UNDERFLOW"},
    {0xC0000094, "INT_DIVIDE_BY_ZERO"},
    {0xC0000095, "INT_OVERFLOW"},
    {0xC0000096, "PRIV_INSTRUCTION"},
    {0xC00000FD, "STACK_OVERFLOW"},
};

constexpr int kCodeBytes = 32;
constexpr int kStackWords = 64;

// Empty until ResolveReportPath succeeds; once filled it is not changed again.
char g_reportPath[4096];

// Writes formatted lines straight into the report file.
class ReportWriter
{
public:
  explicit ReportWriter(int file) : m_file(file) {}
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3)))
  {
    char text[1024];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf answers the length the whole text would need, so it is capped: a line of 1500
    // characters is written as its first 1023, without the terminating zero. A formatting error
    // writes nothing.
    if (length > 0)
      WriteCrashFile(m_file, text, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 1));
  }

private:
  int m_file;
};

using U64 = unsigned long long;

void WriteHeader(ReportWriter& out, const CrashContext& c)
{
  out.Line("******* UNHANDLED EXCEPTION ******* \r\n\r\n");
  const char* name = CrashExceptionName(c.code);
  // A code missing from kNames is shown with the description from the context instead.
  out.Line("Exception code: %08X %s\r\n", c.code, name ? name : c.description);
  ModuleAddress module;
  // The module's fields are read only when this is true; otherwise the line shows zeros and an
  // empty path.
  const bool inModule = c.faultAddress && FindModuleOf(c.faultAddress, module);
  out.Line("Fault address:  %016llX %02X:%016llX %s\r\n", static_cast<U64>(c.faultAddress),
           inModule ? module.segment : 0, static_cast<U64>(inModule ? module.offset : 0),
           inModule ? module.path : "");
  // Only a plain access violation gets the line; a stack overflow is a
  // faulting access too, but its address says nothing new.
  if (c.code == kAccessViolation && c.hasAccessInfo)
  {
    out.Line("\r\n");
    out.Line("%s location %016llx caused an access violation.\r\n",
             c.accessWasWrite ? "Write to" : "Read from", static_cast<U64>(c.accessAddress));
  }
}

void WriteRegisters(ReportWriter& out, const CrashContext& c)
{
  out.Line("\r\n");
  out.Line("Registers:\r\n");
  // The heading is written even without registers, so the report keeps the same sections.
  if (!c.hasRegisters)
    return;
  const struct
  {
    const char* name;
    std::uint64_t value;
  } registers[] = {{"RAX", c.rax}, {"RBX", c.rbx}, {"RCX", c.rcx}, {"RDX", c.rdx}, {"RSI", c.rsi},
                   {"RDI", c.rdi}, {"RBP", c.rbp}, {"R8", c.r8},   {"R9", c.r9},   {"R10", c.r10},
                   {"R11", c.r11}, {"R12", c.r12}, {"R13", c.r13}, {"R14", c.r14}, {"R15", c.r15}};
  // The instruction and stack pointers are left out of this table and printed below with their
  // segments.
  for (const auto& r : registers)
    out.Line("%s:%016llX\r\n", r.name, static_cast<U64>(r.value));
  out.Line("DS:%04X  ES:%04X  FS:%04X  GS:%04X\r\n", c.ds, c.es, c.fs, c.gs);
  out.Line("CS:RIP:%04X:%016llX\r\n", c.cs, static_cast<U64>(c.rip));
  out.Line("SS:RSP:%04X:%016llX\r\n", c.ss, static_cast<U64>(c.rsp));
  out.Line("FLAGS:%08X\r\n", static_cast<unsigned>(c.flags));
}

void WriteCodeBytes(ReportWriter& out, const CrashContext& c)
{
  out.Line("\r\n");
  out.Line("Bytes at CS:EIP:\r\n");
  for (int i = 0; c.hasRegisters && i < kCodeBytes; ++i)
  {
    unsigned char byte = 0;
    // One byte at a time, so code that ends at an unreadable page still shows the bytes before it.
    // After a jump to a bad address the first read fails and the list is empty.
    if (!ReadMemorySafely(static_cast<std::uintptr_t>(c.rip) + static_cast<std::uintptr_t>(i), &byte, 1))
      break;
    out.Line("%02x ", byte);
    // Splits the 32 bytes into two rows of 16.
    if (i == 15)
      out.Line("\r\n");
  }
  out.Line("\r\n");
}

void WriteStackWords(ReportWriter& out, const CrashContext& c)
{
  out.Line("\r\n");
  out.Line("Bytes at SS:ESP:\r\n");
  if (!c.hasRegisters)
    return;
  std::uintptr_t at = static_cast<std::uintptr_t>(c.rsp);
  int words = kStackWords;
  // Keeps the dump inside the stack: with 80 bytes between the stack pointer and the top, 80 / 8 =
  // 10 words remain, printed as rows of 4, 4 and 2. A top that is not above the stack pointer is
  // ignored, and all 64 words are tried.
  if (c.stackTop > at && (c.stackTop - at) / 8 < static_cast<std::uintptr_t>(words))
    words = static_cast<int>((c.stackTop - at) / 8);
  for (int row = 0; row * 4 < words; ++row)
  {
    std::uint64_t values[4];
    const int inRow = std::min(4, words - row * 4);
    const std::uintptr_t rowAddress = at + static_cast<std::uintptr_t>(row) * 32;
    // The row is read before its address is printed, so an unreadable row ends the dump without
    // leaving half a line.
    if (!ReadMemorySafely(rowAddress, values, static_cast<std::size_t>(inRow) * 8))
      return;
    out.Line("%016llx:", static_cast<U64>(rowAddress));
    for (int i = 0; i < inRow; ++i)
      out.Line(" %016llx", static_cast<U64>(values[i]));
    out.Line("\r\n");
  }
}

void WriteSystem(ReportWriter& out)
{
  char system[256];
  DescribeSystem(system, sizeof system);
  out.Line("\r\n");
  out.Line("System Info:\r\n");
  out.Line("%s\r\n", system);
}

void WriteCallStack(ReportWriter& out, const CrashContext& c)
{
  out.Line("\r\n");
  out.Line("Stack Frame:\r\n");
  out.Line("%16s  %16s\r\n", "Address", "Frame");
  int frames = 0;
  WalkStack(c.hasRegisters ? static_cast<std::uintptr_t>(c.rip) : 0,
            [&](std::uintptr_t ip, std::uintptr_t frame)
            {
              out.Line("%016llX  %016llX  ", static_cast<U64>(ip), static_cast<U64>(frame));
              char name[512];
              std::uintptr_t displacement = 0;
              ModuleAddress module;
              // A return address points after its call: look up the call itself.
              const std::uintptr_t lookup = frames == 0 ? ip : ip - 1;
              // Falls back from symbol to module and offset, then to zeros, so each frame gets a
              // complete line.
              if (FindSymbol(lookup, name, sizeof name, displacement))
                out.Line("%s +%llX\r\n", name, static_cast<U64>(displacement));
              else if (FindModuleOf(ip, module))
                out.Line("%04X:%016llX %s\r\n", module.segment, static_cast<U64>(module.offset), module.path);
              else
                out.Line("0000:%016llX \r\n", 0ull);
              // Answers true for the first 255 frames and false at the 256th, to bound the list
              // after runaway recursion.
              return ++frames < 256;
            });
}

void WriteModules(ReportWriter& out)
{
  out.Line("\r\n");
  out.Line("Module list: names, addresses:\r\n");
  ForEachModule([&](std::uintptr_t base, const char* path)
                { out.Line("%016llx %s\r\n", static_cast<U64>(base), path); });
}

void ResolveReportPath()
{
  if (g_reportPath[0])
    return;
  char program[4000];
  // At most 3999 characters plus the 10 of the suffix fit the 4096 of the path. "/opt/game" gives
  // "/opt/game.crash.txt"; on failure the path stays empty and no report is written.
  if (GetProgramPath(program, sizeof program))
    std::snprintf(g_reportPath, sizeof g_reportPath, "%s.crash.txt", program);
}

void ReportFromHandler(const CrashContext& context)
{
  WriteCrashReport(&context, true);
}
}

const char* CrashExceptionName(std::uint32_t code)
{
  for (const CodeName& entry : kNames)
    if (entry.code == code)
      return entry.name;
  return nullptr;
}

void InstallCrashReport(bool enabled)
{
  if (!enabled)
    return;
  // Done at install time, so the path is normally ready before anything crashes.
  ResolveReportPath();
  InstallCrashHandler(ReportFromHandler);
}

// The answer is 0 whether or not a report was written, so callers cannot tell success from it.
int WriteCrashReport(const CrashContext* context, bool enabled)
{
  if (!enabled || !context)
    return 0;
  // Covers a direct call without InstallCrashReport; with the path already set it returns at once.
  ResolveReportPath();
  if (!g_reportPath[0])
    return 0;
  const int file = OpenCrashFile(g_reportPath);
  if (file < 0)
    return 0;
  ReportWriter out(file);
  WriteHeader(out, *context);
  WriteRegisters(out, *context);
  WriteCodeBytes(out, *context);
  WriteStackWords(out, *context);
  WriteSystem(out);
  WriteCallStack(out, *context);
  WriteModules(out);
  out.Line("\r\n");
  // Marks a complete report: a file without this line was cut short while being written.
  out.Line("--end--\r\n");
  out.Line("\r\n");
  CloseCrashFile(file);
  return 0;
}
