#pragma once

#include <cstddef>
#include <cstdint>

// What the crash handler knows about a fault, gathered on the faulting
// thread. Codes follow the usual exception codes (0xC0000005 for an access
// violation and so on); a fault without such a code carries the system's text
// for it in `description`.
struct CrashContext
{
  std::uint32_t code = 0;
  char description[160] = {};
  std::uintptr_t faultAddress = 0;

  bool hasAccessInfo = false; // an access violation with its address
  bool accessWasWrite = false;
  std::uintptr_t accessAddress = 0;

  bool hasRegisters = false;
  std::uint64_t rax = 0, rbx = 0, rcx = 0, rdx = 0, rsi = 0, rdi = 0, rbp = 0, rsp = 0;
  std::uint64_t r8 = 0, r9 = 0, r10 = 0, r11 = 0, r12 = 0, r13 = 0, r14 = 0, r15 = 0;
  std::uint64_t rip = 0, flags = 0;
  std::uint16_t cs = 0, ss = 0, ds = 0, es = 0, fs = 0, gs = 0;

  std::uintptr_t stackTop = 0; // the end of the faulting thread's stack, 0 when unknown
};
