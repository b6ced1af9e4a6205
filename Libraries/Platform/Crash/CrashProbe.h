#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// What a crash report needs to learn about the dying process, each without
// trusting the memory it looks at.

// Copies memory of the process; false (and nothing read) when any of it is
// not readable.
bool ReadMemorySafely(std::uintptr_t address, void* out, std::size_t size);

// The loaded file that holds an address: its load address, the number (from
// 1) of its loaded segment that holds the address and the offset in it (both
// 0 when no segment does), and its path.
struct ModuleAddress
{
  std::uintptr_t base = 0;
  int segment = 0;
  std::uintptr_t offset = 0;
  char path[512] = {};
};
bool FindModuleOf(std::uintptr_t address, ModuleAddress& out);

// Every loaded file with its load address, the program first.
void ForEachModule(const std::function<void(std::uintptr_t base, const char* path)>& visit);

// The name of the function that holds the address (demangled) and the
// distance from its start; false when no symbol is known.
bool FindSymbol(std::uintptr_t address, char* name, std::size_t size, std::uintptr_t& displacement);

// The calling thread's stack, innermost frame first, as {code address,
// frame address}. When startAt is not 0 the frames before the one whose code
// address equals it (the crash handler's own) are skipped.
void WalkStack(std::uintptr_t startAt,
               const std::function<bool(std::uintptr_t ip, std::uintptr_t frame)>& visit);

// " <system> <release> <machine> #Processor: <n>"
void DescribeSystem(char* out, std::size_t size);

// Opens the report file for appending, made when missing; -1 when it cannot
// be opened or another report is being written into it.
int OpenCrashFile(const char* path);
void WriteCrashFile(int file, const char* text, std::size_t length);
void CloseCrashFile(int file);
