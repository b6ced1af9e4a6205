/*
 * Reads and writes a 256-entry palette as JASC-PAL text. The reader checks the three header lines
 * and then each entry, stopping at the first fault with a message that names the path. The writer
 * puts out all 256 entries, so its files pass the reader's checks.
 */
#include "Content/Art/PaletteFile.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
bool NextLine(std::istream& in, std::string& line)
{
  if (!std::getline(in, line))
  {
    return false;
  }
  // Files with Windows line ends would otherwise fail the exact header comparisons.
  if (!line.empty() && line.back() == '\r')
  {
    line.pop_back();
  }
  return true;
}
}

bool ReadPaletteFile(const std::string& path, uint8_t screenEntries[1024], std::string& error)
{
  // Clears the fourth byte of each entry and the entries past the count, which the loop below
  // never writes.
  std::memset(screenEntries, 0, 1024);
  std::ifstream in(path);
  std::string line;
  if (!in || !NextLine(in, line) || line != "JASC-PAL" || !NextLine(in, line) || line != "0100")
  {
    error = path + ": not a palette file (JASC-PAL, 0100)";
    return false;
  }
  int count = 0;
  if (!NextLine(in, line) || !(std::istringstream(line) >> count) || count < 1 || count > 256)
  {
    error = path + ":3: the count must be 1 to 256";
    return false;
  }
  for (int i = 0; i < count; ++i)
  {
    int rgb[3] = {-1, -1, -1};
    std::string extra;
    std::istringstream fields;
    bool good = NextLine(in, line);
    fields.str(line);
    good = good && (fields >> rgb[0] >> rgb[1] >> rgb[2]) && !(fields >> extra);
    for (int c = 0; good && c < 3; ++c)
    {
      good = rgb[c] >= 0 && rgb[c] <= 255;
      screenEntries[i * 4 + c] = static_cast<uint8_t>(rgb[c]);
    }
    if (!good)
    {
      error = path + ":" + std::to_string(i + 4) + ": an entry is three values 0 to 255";
      return false;
    }
  }
  return true;
}

bool WritePaletteFile(const std::string& path, const uint8_t screenEntries[1024], std::string& error)
{
  std::ofstream out(path, std::ios::binary);
  out << "JASC-PAL\n0100\n256\n";
  for (int i = 0; i < 256; ++i)
  {
    const uint8_t* entry = screenEntries + i * 4;
    out << int(entry[0]) << ' ' << int(entry[1]) << ' ' << int(entry[2]) << '\n';
  }
  // Flushing brings out errors still held back by buffering; a file that could not be opened ends
  // here too.
  if (!out.flush())
  {
    error = path + ": cannot write the palette";
    return false;
  }
  return true;
}
