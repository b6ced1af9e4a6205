/*
 * Gathers facts about the running process for a crash report: readable memory, loaded files,
 * function names, stack frames and the system, and writes the report file. Addresses are resolved
 * in two steps: dl_iterate_phdr finds the loaded file and its load address, then the address
 * relative to that file is looked up in its symbol table on disk, with dladdr as the fallback. The
 * module and stack walks go through C callbacks, which get their state by a void pointer and stop
 * or continue the walk by their return value.
 */
#include "Platform/Crash/CrashProbe.h"

#include "Platform/Os/DescriptorIo.h"
#include "Platform/Os/ProgramPath.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <unwind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Carries the question into the dl_iterate_phdr callback and the answer out; *out is written on a
// hit and otherwise left alone.
struct ModuleSearch
{
  std::uintptr_t address;
  ModuleAddress* out;
  bool found;
};

void CopyText(char* out, std::size_t size, const char* text)
{
  std::snprintf(out, size, "%s", text ? text : "");
}

// The program's own entry carries an empty name; its path is ours to give.
const char* ModulePath(const dl_phdr_info* info)
{
  // Static, so the returned pointer stays valid after the call and the path is fetched once, on
  // first need.
  static char programPath[512];
  if (info->dlpi_name && info->dlpi_name[0])
    return info->dlpi_name;
  if (!programPath[0])
    GetProgramPath(programPath, sizeof programPath);
  return programPath;
}

int FindModuleCallback(dl_phdr_info* info, std::size_t, void* data)
{
  auto* search = static_cast<ModuleSearch*>(data);
  bool inside = false;
  int segment = 0;
  std::uintptr_t offset = 0;
  int loadIndex = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i)
  {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD)
      continue;
    // Counts loadable segments and not program headers: with the headers PHDR, INTERP, LOAD, LOAD,
    // an address in the last one gives segment 2.
    ++loadIndex;
    const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
    if (search->address >= start && search->address - start <= header.p_memsz)
    {
      inside = true;
      if (!segment)
      {
        segment = loadIndex;
        offset = search->address - start;
      }
    }
  }
  // Zero lets dl_iterate_phdr go on to the next file, while the 1 below ends the search.
  if (!inside)
    return 0;
  search->out->base = info->dlpi_addr;
  search->out->segment = segment;
  search->out->offset = offset;
  CopyText(search->out->path, sizeof search->out->path, ModulePath(info));
  search->found = true;
  return 1;
}

int ForEachCallback(dl_phdr_info* info, std::size_t, void* data)
{
  auto* visit = static_cast<const std::function<void(std::uintptr_t, const char*)>*>(data);
  const char* path = ModulePath(info);
  if (path[0])
    (*visit)(info->dlpi_addr, path);
  return 0;
}

// A short read counts as a failure, so callers never work on a half-filled structure.
bool ReadAt(int file, std::uint64_t offset, void* out, std::size_t size)
{
  return ReadFullyAt(file, static_cast<std::int64_t>(offset), out, size) == size;
}

// Looks the address up in the full symbol table of the file, which also
// names the functions that the dynamic table leaves out.
bool FindInSymbolTable(const char* path, std::uintptr_t fileAddress, char* name, std::size_t size,
                       std::uintptr_t& displacement)
{
  const int file = ::open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0)
    return false;
  bool found = false;
  ElfW(Ehdr) elf;
  // The section size must match the structure, because the loop below steps through the section
  // headers by its sizeof.
  if (ReadAt(file, 0, &elf, sizeof elf) && std::memcmp(elf.e_ident, ELFMAG, SELFMAG) == 0 &&
      elf.e_shentsize == sizeof(ElfW(Shdr)))
  {
    for (int i = 0; i < elf.e_shnum && !found; ++i)
    {
      ElfW(Shdr) table, strings;
      // The sh_link of a symbol table is the index of the section with its names, so that header
      // is read along with it. Sections of other types are passed over.
      if (!ReadAt(file, elf.e_shoff + static_cast<std::uint64_t>(i) * sizeof table, &table, sizeof table) ||
          table.sh_type != SHT_SYMTAB || table.sh_entsize != sizeof(ElfW(Sym)) ||
          !ReadAt(file, elf.e_shoff + static_cast<std::uint64_t>(table.sh_link) * sizeof strings, &strings,
                  sizeof strings))
        continue;
      const std::uint64_t count = table.sh_size / sizeof(ElfW(Sym));
      ElfW(Sym) best{};
      ElfW(Sym) chunk[256];
      // Symbols are read in blocks into a fixed array on the stack, so a large table needs no heap
      // memory: 600 symbols come as 256, 256 and 88.
      for (std::uint64_t first = 0; first < count && !found; first += 256)
      {
        const std::uint64_t n = count - first < 256 ? count - first : 256;
        if (!ReadAt(file, table.sh_offset + first * sizeof(ElfW(Sym)), chunk, n * sizeof(ElfW(Sym))))
          break;
        for (std::uint64_t s = 0; s < n; ++s)
        {
          const ElfW(Sym)& symbol = chunk[s];
          // Functions that the file merely imports have the value 0 and no code here.
          if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0)
            continue;
          // The end is exclusive, so a symbol of size 0 never matches. A function at 0x1200 with
          // size 0x80 holds 0x1234, at displacement 0x34.
          if (fileAddress >= symbol.st_value && fileAddress < symbol.st_value + symbol.st_size)
          {
            best = symbol;
            found = true;
            break;
          }
        }
      }
      if (found)
      {
        // The last byte is held back from the read and stays zero, which ends the string even when
        // the name is longer than the buffer.
        char raw[512] = {};
        ReadAt(file, strings.sh_offset + best.st_name, raw, sizeof raw - 1);
        int status = 0;
        // Null for names that are not mangled, such as those of C functions; the raw name is used
        // then. The result comes from malloc, hence the free.
        char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
        CopyText(name, size, demangled ? demangled : raw);
        std::free(demangled);
        displacement = fileAddress - best.st_value;
      }
    }
  }
  ::close(file);
  return found;
}

// Links WalkStack with its callback. Once `started` is set it stays set, and from then on each
// frame goes to the visitor.
struct WalkState
{
  std::uintptr_t startAt;
  bool started;
  const std::function<bool(std::uintptr_t, std::uintptr_t)>* visit;
};

_Unwind_Reason_Code WalkCallback(_Unwind_Context* context, void* data)
{
  auto* state = static_cast<WalkState*>(data);
  int beforeInstruction = 0;
  const std::uintptr_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
  if (ip == 0)
    return _URC_END_OF_STACK;
  if (!state->started)
  {
    // Frames nearer to the top belong to the crash handling itself and are passed over until the
    // wanted code address turns up.
    if (ip != state->startAt)
      return _URC_NO_REASON;
    state->started = true;
  }
  const std::uintptr_t frame = _Unwind_GetCFA(context);
  return (*state->visit)(ip, frame) ? _URC_NO_REASON : _URC_END_OF_STACK;
}
}

bool ReadMemorySafely(std::uintptr_t address, void* out, std::size_t size)
{
  // The kernel does the copying, so a bad address makes the call fail or return a short count
  // instead of raising a second fault.
  iovec local{out, size};
  iovec remote{reinterpret_cast<void*>(address), size};
  return ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(size);
}

bool FindModuleOf(std::uintptr_t address, ModuleAddress& out)
{
  ModuleSearch search{address, &out, false};
  dl_iterate_phdr(FindModuleCallback, &search);
  return search.found;
}

void ForEachModule(const std::function<void(std::uintptr_t base, const char* path)>& visit)
{
  // The callback interface takes a plain void pointer; the callback casts it back to const, so the
  // visitor is not changed.
  dl_iterate_phdr(ForEachCallback, const_cast<std::function<void(std::uintptr_t, const char*)>*>(&visit));
}

bool FindSymbol(std::uintptr_t address, char* name, std::size_t size, std::uintptr_t& displacement)
{
  ModuleAddress module;
  // The symbol table holds addresses as the file was linked, so the load address is taken off
  // first.
  if (FindModuleOf(address, module) &&
      FindInSymbolTable(module.path, address - module.base, name, size, displacement))
    return true;
  // Reached when the file cannot be read or has no matching symbol. It works on the loaded dynamic
  // symbols and needs no file access here.
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(address), &info) && info.dli_sname && info.dli_saddr)
  {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    CopyText(name, size, demangled ? demangled : info.dli_sname);
    std::free(demangled);
    displacement = address - reinterpret_cast<std::uintptr_t>(info.dli_saddr);
    return true;
  }
  return false;
}

void WalkStack(std::uintptr_t startAt,
               const std::function<bool(std::uintptr_t ip, std::uintptr_t frame)>& visit)
{
  WalkState state{startAt, startAt == 0, &visit};
  _Unwind_Backtrace(WalkCallback, &state);
  // The first pass visited nothing in this case, so no frame is shown twice.
  if (!state.started) // the fault's frame was not found: show everything
  {
    state.started = true;
    _Unwind_Backtrace(WalkCallback, &state);
  }
}

void DescribeSystem(char* out, std::size_t size)
{
  // Zeroed, so that a failing uname gives empty strings.
  utsname name{};
  ::uname(&name);
  std::snprintf(out, size, " %s %s %s #Processor: %ld", name.sysname, name.release, name.machine,
                ::sysconf(_SC_NPROCESSORS_ONLN));
}

int OpenCrashFile(const char* path)
{
  const int file = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0)
    return -1;
  // Does not wait for the lock, since a dying process must not hang on another writer. The lock
  // belongs to this opening of the file, so a second opening in the same process is refused too.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0)
  {
    ::close(file);
    return -1;
  }
  return file;
}

void WriteCrashFile(int file, const char* text, std::size_t length)
{
  WriteFully(file, text, length);
}

// The data is flushed to disk before the lock goes, so a report is stored before the next writer
// can start.
void CloseCrashFile(int file)
{
  ::fsync(file);
  ::flock(file, LOCK_UN);
  ::close(file);
}
