#include "Engine/Palette/PaletteCyclingFile.h"

#include "Base/Files/CStdFile.h"
#include "Engine/Palette/CPaletteTracks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
constexpr int kLineBuffer = 100;
constexpr char kEndOfText = 26;
// Numbers are held well inside int32 so that counter arithmetic never wraps.
constexpr int64_t kNumberLimit = 1000000000;

// The rest of the file, taken in one go: its lines are then read from
// memory rather than a byte a call from the file.
class FileText
{
public:
  explicit FileText(CStdFile& file)
  {
    char chunk[4096];
    for (std::size_t got = file.Read(chunk, sizeof chunk); got > 0; got = file.Read(chunk, sizeof chunk))
      m_text.append(chunk, got);
  }

  // The next line into buffer as a file read line by line gives it: CR is
  // skipped; LF, a zero byte or an end-of-text mark ends the line and is
  // consumed; a byte beyond a full buffer is consumed, lost, and ends the
  // line. A zero follows when there is room. Answers the bytes consumed.
  int ReadLine(char* buffer, int length)
  {
    int consumed = 0;
    int stored = 0;
    while (m_at < m_text.size())
    {
      const char byte = m_text[m_at++];
      ++consumed;
      if (byte == '\0' || byte == '\n' || byte == kEndOfText)
        break;
      if (byte == '\r')
        continue;
      if (stored == length)
        break;
      buffer[stored++] = byte;
    }
    if (stored < length)
      buffer[stored] = '\0';
    return consumed;
  }

private:
  std::string m_text;
  std::size_t m_at = 0;
};

// One line split into decimal fields; missing fields read as 0.
class NumberLine
{
public:
  // False at the end of the file.
  bool Read(FileText& file)
  {
    m_text[0] = '\0';
    if (file.ReadLine(m_text, kLineBuffer) <= 0)
      return false;
    m_text[kLineBuffer] = '\0';
    m_at = m_text;
    return true;
  }

  int Next()
  {
    while (*m_at == ' ' || *m_at == '\t')
      ++m_at;
    const int value = ParseNumber();
    while (*m_at != '\0' && *m_at != ' ' && *m_at != '\t')
      ++m_at;
    return value;
  }

private:
  int ParseNumber()
  {
    bool negative = false;
    if (*m_at == '-' || *m_at == '+')
      negative = *m_at++ == '-';
    int64_t value = 0;
    for (; *m_at >= '0' && *m_at <= '9'; ++m_at)
      value = std::min(value * 10 + (*m_at - '0'), kNumberLimit);
    return static_cast<int>(negative ? -value : value);
  }

  char m_text[kLineBuffer + 1] = {};
  const char* m_at = m_text;
};

bool ReadTrack(FileText& file, NumberLine& line, CPaletteTracks& tracks)
{
  if (!line.Read(file))
    return false;
  const auto index = static_cast<uint8_t>(line.Next());
  const int period = line.Next();
  const int keys = std::min(line.Next(), kMaxCyclingKeys);
  tracks.AddTrack(index, period);
  for (int i = 0; i < keys; ++i)
  {
    if (!line.Read(file))
      return false;
    CPaletteTracks::Key key;
    key.step = static_cast<uint8_t>(line.Next());
    key.red = static_cast<uint8_t>(line.Next());
    key.green = static_cast<uint8_t>(line.Next());
    key.blue = static_cast<uint8_t>(line.Next());
    tracks.AddKey(index, key);
  }
  return true;
}
} // namespace

void ReadPaletteCyclingFile(CStdFile& source, int& interval, CPaletteTracks& tracks)
{
  FileText file(source);
  NumberLine line;
  if (!line.Read(file))
    return;
  interval = line.Next();
  if (!line.Read(file))
    return;
  const int count = std::min(line.Next(), kMaxCyclingTracks);
  for (int i = 0; i < count; ++i)
  {
    if (!ReadTrack(file, line, tracks))
      return;
  }
}
