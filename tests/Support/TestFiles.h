#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zvtest
{
// The bytes of a file, empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Makes the file hold exactly these bytes.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// A PNG file of some 70 bytes whose header states a picture of width x
// height 8-bit RGBA pixels: the size a reader must not trust.
std::string PngStatingSize(std::uint32_t width, std::uint32_t height);
// The text of a settings file with each relative folder of its
// "Installation" section made absolute from the file's own folder, for a
// copy of it placed elsewhere.
std::string SettingsForCopy(const std::filesystem::path& settingsFile);

// What a run of an installed program left: its exit status (-1000 when it
// did not exit), its error output, its log and the earlier log it kept
// ("(none)" without one).
struct SInstalledRun
{
  int status = -1000;
  std::string errors;
  std::string log;
  std::string previous;
};
// Runs the program (SDL's dummy drivers) as a copy in a folder of its own
// with the given settings file, over a log holding earlierLog.
SInstalledRun RunInstalledProgram(const std::filesystem::path& program, const std::string& settings,
                                  const std::string& earlierLog);
// A folder of links to every file of the folder but the one named, for a
// run that misses that file.
void LinkAllBut(const std::filesystem::path& folder, const std::string& missing,
                const std::filesystem::path& links);
}
