/*
 * Turns fatal signals and uncaught C++ exceptions into a CrashContext and hands it to the
 * installed reporter. InstallCrashHandler registers OnSignal for the signals and OnTerminate for
 * exceptions; both fill a context on the failing thread and meet in Report, which lets the first
 * one through. Afterwards the process is left to die in the normal way. The register code is
 * specific to x86-64 Linux.
 */
#include "Platform/Crash/CrashSignals.h"

#include <cxxabi.h>
#include <pthread.h>
#include <signal.h>
#include <ucontext.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace
{
constexpr std::uint32_t kCppException = 0xE06D7363;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};

std::atomic<CrashReporter> g_reporter{nullptr};
// Never reset. OnTerminate ends in abort, whose SIGABRT can enter OnSignal as well; this flag
// keeps that from becoming a second report.
std::atomic<bool> g_reported{false};
std::terminate_handler g_previousTerminate = nullptr;

std::uint32_t CodeOf(int signal, int code, const siginfo_t* info, const ucontext_t* uc)
{
  switch (signal)
  {
  case SIGSEGV:
  {
    // A fault just below the stack pointer is the stack running out.
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const auto sp = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
    // The window runs from 64 KiB below the stack pointer to 4 KiB above it. With the pointer at
    // 0x20000, a fault at 0x11000 is 0xF000 below and counts as stack overflow; one at 0xF000 is
    // 0x11000 below and is a plain access violation.
    if (address + 65536 >= sp && address <= sp + 4096)
      return 0xC00000FD;
    return 0xC0000005;
  }
  case SIGBUS:
    return code == BUS_ADRALN ? 0x80000002 : 0xC0000006;
  case SIGILL:
    return code == ILL_PRVOPC || code == ILL_PRVREG ? 0xC0000096 : 0xC000001D;
  case SIGFPE:
    switch (code)
    {
    case FPE_INTDIV:
      return 0xC0000094;
    case FPE_INTOVF:
      return 0xC0000095;
    case FPE_FLTDIV:
      return 0xC000008E;
    case FPE_FLTOVF:
      return 0xC0000091;
    case FPE_FLTUND:
      return 0xC0000093;
    case FPE_FLTRES:
      return 0xC000008F;
    case FPE_FLTSUB:
      return 0xC000008C;
    default:
      return 0xC0000090;
    }
  case SIGTRAP:
    return code == TRAP_TRACE ? 0x80000004 : 0x80000003;
  // SIGABRT ends up here: it is signal 6 on Linux and gives 0xE0000006.
  default:
    return 0xE0000000u | static_cast<std::uint32_t>(signal);
  }
}

std::uintptr_t StackTopOfThisThread()
{
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0)
    return 0;
  // The system reports the lowest address of the stack, so the top is that plus the size.
  void* base = nullptr;
  std::size_t size = 0;
  const bool known = pthread_attr_getstack(&attr, &base, &size) == 0;
  pthread_attr_destroy(&attr);
  return known ? reinterpret_cast<std::uintptr_t>(base) + size : 0;
}

void FillRegisters(CrashContext& context, const ucontext_t* uc)
{
  const greg_t* r = uc->uc_mcontext.gregs;
  auto u = [](greg_t v) { return static_cast<std::uint64_t>(v); };
  context.hasRegisters = true;
  context.rax = u(r[REG_RAX]);
  context.rbx = u(r[REG_RBX]);
  context.rcx = u(r[REG_RCX]);
  context.rdx = u(r[REG_RDX]);
  context.rsi = u(r[REG_RSI]);
  context.rdi = u(r[REG_RDI]);
  context.rbp = u(r[REG_RBP]);
  context.rsp = u(r[REG_RSP]);
  context.r8 = u(r[REG_R8]);
  context.r9 = u(r[REG_R9]);
  context.r10 = u(r[REG_R10]);
  context.r11 = u(r[REG_R11]);
  context.r12 = u(r[REG_R12]);
  context.r13 = u(r[REG_R13]);
  context.r14 = u(r[REG_R14]);
  context.r15 = u(r[REG_R15]);
  context.rip = u(r[REG_RIP]);
  context.flags = u(r[REG_EFL]);
  // For example 0x002B000000000033 gives cs 0x33 and ss 0x2B. The saved context has no ds or es,
  // so those two stay 0.
  const std::uint64_t segments = u(r[REG_CSGSFS]); // cs, gs, fs, ss from the low word up
  context.cs = static_cast<std::uint16_t>(segments);
  context.gs = static_cast<std::uint16_t>(segments >> 16);
  context.fs = static_cast<std::uint16_t>(segments >> 32);
  context.ss = static_cast<std::uint16_t>(segments >> 48);
}

void Report(const CrashContext& context)
{
  // Sets and tests in one step: when two threads fault at once, just one reaches the reporter. The
  // flag is used up even when no reporter is set.
  if (g_reported.exchange(true))
    return;
  if (CrashReporter reporter = g_reporter.load())
    reporter(context);
}

void OnSignal(int signal, siginfo_t* info, void* raw)
{
  const auto* uc = static_cast<const ucontext_t*>(raw);
  CrashContext context;
  context.code = CodeOf(signal, info->si_code, info, uc);
  std::snprintf(context.description, sizeof context.description, "%s", strsignal(signal));
  FillRegisters(context, uc);
  context.faultAddress = static_cast<std::uintptr_t>(context.rip);
  context.stackTop = StackTopOfThisThread();
  if (signal == SIGSEGV)
  {
    context.hasAccessInfo = true;
    context.accessAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
    // Bit 1 of the x86 page fault error code is set for a write and clear for a read.
    context.accessWasWrite = (uc->uc_mcontext.gregs[REG_ERR] & 2) != 0;
  }
  Report(context);
  // The handler was installed to run once: returning lets the fault happen
  // again with the default action, or re-raises it for sent signals.
  if (info->si_code <= 0)
    raise(signal);
}

void OnTerminate()
{
  CrashContext context;
  context.code = kCppException;
  const char* type = "unknown";
  const char* what = "";
  char* demangled = nullptr;
  // There is none when terminate was called without an exception; the type then stays "unknown".
  if (std::exception_ptr current = std::current_exception())
  {
    if (const std::type_info* info = abi::__cxa_current_exception_type())
    {
      int status = 0;
      demangled = abi::__cxa_demangle(info->name(), nullptr, nullptr, &status);
      type = demangled ? demangled : info->name();
    }
    try
    {
      // Throwing it again is the way to reach what(); an exception not derived from std::exception
      // leaves the text empty.
      std::rethrow_exception(current);
    }
    catch (const std::exception& e)
    {
      what = e.what();
    }
    catch (...)
    {
    }
  }
  std::snprintf(context.description, sizeof context.description, "C++ exception %s: %s", type, what);
  // `type` may point into this buffer, so it is freed after the text has been formatted.
  std::free(demangled);
  context.stackTop = StackTopOfThisThread();
  Report(context);
  // An earlier handler still gets its turn; abort follows in case it returns.
  if (g_previousTerminate)
    g_previousTerminate();
  std::abort();
}
}

void InstallCrashHandler(CrashReporter reporter)
{
  // Stored before the handlers go in, so that a fault right after finds a reporter.
  g_reporter = reporter;
  // A handler cannot run on a stack that is used up, so it gets this one. It is static because it
  // must outlive this call; sigaltstack applies to the calling thread.
  static char alternateStack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action
  {
  };
  action.sa_sigaction = OnSignal;
  // SA_RESETHAND puts the default action back on entry, and SA_NODEFER leaves the signal
  // unblocked, so the raise at the end of OnSignal acts at once.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals)
    sigaction(signal, &action, nullptr);
  g_previousTerminate = std::set_terminate(OnTerminate);
}
