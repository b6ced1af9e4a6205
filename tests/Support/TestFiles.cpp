/*
 * Reads and writes whole files as bytes, builds a tiny PNG with chosen dimensions in its header,
 * adapts settings text for use elsewhere, and runs a program in a temporary folder. ReadFile and
 * WriteFile carry the larger helpers: a run lays out its settings and log through the one before
 * the start and collects what is left through the other afterwards. No state is kept between
 * calls.
 */
#include "TestFiles.h"

#include "TestPaths.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zvtest
{
std::string ReadFile(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// reader sees the whole file.
void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

namespace
{
// The reflected CRC-32 that PNG chunks carry, worked bit by bit without a table; no bytes at all
// give 0.
uint32_t Crc32(const std::string& bytes)
{
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes)
  {
    crc ^= byte;
    // 0u - (crc & 1u) is all ones for a low bit of 1 and zero otherwise, so the polynomial is
    // mixed in only when a one is shifted out.
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, as PNG stores its numbers: 258 gives the bytes 00 00 01 02.
std::string BigEndian32(uint32_t value)
{
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A chunk: its length, its type and data, and the sum over type and data.
std::string Chunk(const std::string& type, const std::string& data)
{
  const std::string body = type + data;
  return BigEndian32(static_cast<uint32_t>(data.size())) + body + BigEndian32(Crc32(body));
}
}

std::string PngStatingSize(uint32_t width, uint32_t height)
{
  // 8-bit RGBA, no interlace; an empty zlib stream stands for the pixels.
  const std::string header =
      BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5);
  // The explicit lengths keep the zero bytes, at which a plain literal would end.
  return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) +
         Chunk("IDAT", std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8)) + Chunk("IEND", "");
}

std::string SettingsForCopy(const std::filesystem::path& settingsFile)
{
  std::istringstream in(ReadFile(settingsFile));
  std::string text;
  bool folders = false;
  for (std::string line; std::getline(in, line);)
  {
    // Settings the game has written end their lines with CR LF.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // Every section line sets the flag anew, so the rewriting ends where the next section starts.
    if (!line.empty() && line[0] == '[')
      folders = line.rfind("[Installation]", 0) == 0;
    const std::size_t equals = line.find('=');
    // Empty values and paths that start with "/" stay as they are. In /a/EXE/Zorvath.ini,
    // globals=../Globals becomes globals=/a/Globals.
    if (folders && equals != std::string::npos && equals + 1 < line.size() && line[equals + 1] != '/')
    {
      const std::filesystem::path folder = settingsFile.parent_path() / line.substr(equals + 1);
      line = line.substr(0, equals + 1) + std::filesystem::absolute(folder).lexically_normal().string();
    }
    text += line + "\n";
  }
  return text;
}

SInstalledRun RunInstalledProgram(const std::filesystem::path& program, const std::string& settings,
                                  const std::string& earlierLog)
{
  // The folder goes when this object does, so all results must be read into run before the return.
  TempDir dir;
  const std::filesystem::path exe = dir / "EXE";
  std::filesystem::create_directories(exe);
  const std::filesystem::path copy = exe / program.filename();
  // With an error code a refused link, such as one across file systems, does not throw and falls
  // back to a real copy.
  std::error_code linked;
  std::filesystem::create_hard_link(program, copy, linked);
  if (linked)
    std::filesystem::copy_file(program, copy);
  WriteFile(exe / "Zorvath.ini", settings);
  WriteFile(exe / "Zorvath.log", earlierLog);
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + copy.string() + "' 2>'" +
                              (dir / "errors.txt").string() + "'";
  SInstalledRun run;
  const int status = std::system(command.c_str());
  // -1000 lies outside the 0 to 255 of an exit status, so the two cannot be confused.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  run.errors = ReadFile(dir / "errors.txt");
  run.log = ReadFile(exe / "Zorvath.log");
  run.previous = std::filesystem::exists(exe / "Zorvath.previous.log")
                     ? ReadFile(exe / "Zorvath.previous.log")
                     : std::string("(none)");
  return run;
}

// Each link stores the entry's path as given, so the folder should be absolute: a relative target
// would be looked up from the links folder.
void LinkAllBut(const std::filesystem::path& folder, const std::string& missing,
                const std::filesystem::path& links)
{
  std::filesystem::create_directories(links);
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != missing)
      std::filesystem::create_symlink(entry.path(), links / entry.path().filename());
}
}
