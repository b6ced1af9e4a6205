// smkmake <palette.pal> <out.smk> <ms per frame> [--sound <file.wav>]
//         <frame.png>...: our movies. Every PNG frame is mapped to the
// palette (a JASC-PAL text file) and the frames are written as a Smacker
// file with the sound of the WAV file, if given, on its first track.
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PngFiles.h"
#include "Content/Art/SpanEncoder.h"
#include "Content/Media/SmackEncoder.h"
#include "Engine/Palette/CPalette.h"
#include "Platform/Sound/WavFormat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
// Samples are appended in playing order, left then right for a two-channel file and left alone
// otherwise. In stereo, frame 3 of a source that began empty therefore stands at samples 6 and 7.
bool ReadSound(const char* path, SSmackSource& source, std::string& error)
{
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SWavFormat format;
  if (!ParseWavImage(bytes.data(), bytes.size(), format))
  {
    error = std::string(path) + ": not a PCM WAV file";
    return false;
  }
  source.soundRate = format.rate;
  source.soundChannels = format.channels;
  for (uint32_t f = 0; f < format.FrameCount(); ++f)
  {
    int16_t left = 0, right = 0;
    ReadWavFrame(bytes.data() + format.dataOffset + f * format.FrameBytes(), format, left, right);
    source.sound.push_back(left);
    if (format.channels == 2)
      source.sound.push_back(right);
  }
  return true;
}

// Gathers palette, frame time, sound and frames in one SSmackSource and encodes it in memory. The
// palette is read first because every PNG is matched against it. On false, error holds the reason.
bool Make(int argc, char** argv, std::string& error)
{
  // 256 entries of four bytes each.
  uint8_t screen[1024];
  if (!ReadPaletteFile(argv[1], screen, error))
    return false;
  const CPalette palette(screen);
  SSmackSource source;
  // Text without leading digits gives 0, so "abc" is refused below just like "0", while "40ms"
  // counts as 40.
  source.frameTime = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  if (source.frameTime == 0)
  {
    error = "the time per frame must be at least 1 ms";
    return false;
  }
  // The movie's palette has three bytes per entry, so the fourth is dropped: entry 2, at bytes 8
  // to 10 of screen, goes to bytes 6 to 8.
  std::vector<uint8_t> rgb(768);
  for (int i = 0; i < 256; ++i)
    std::memcpy(&rgb[i * 3], &screen[i * 4], 3);
  source.palettes.push_back(rgb);
  for (int i = 4; i < argc; ++i)
  {
    if (std::strcmp(argv[i], "--sound") == 0 && i + 1 < argc)
    {
      // The increment steps over the file name, which the next round would otherwise read as a
      // frame.
      if (!ReadSound(argv[++i], source, error))
        return false;
      continue;
    }
    SRgbaPicture picture;
    if (!ReadPng(argv[i], picture, error))
      return false;
    if (source.frames.empty())
    {
      source.width = static_cast<uint32_t>(picture.width);
      source.height = static_cast<uint32_t>(picture.height);
    }
    source.frames.push_back(IndexPicture(picture, palette).index);
  }
  std::vector<uint8_t> file;
  if (!EncodeSmacker(source, file, error))
    return false;
  // Opened only after encoding has succeeded, so a bad frame or sound leaves an earlier movie
  // untouched.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // A failed open also shows here, since writing to a failed stream leaves it failed.
  if (!out)
  {
    error = std::string("cannot write ") + argv[2];
    return false;
  }
  return true;
}
}

int main(int argc, char** argv)
{
  if (argc < 5)
  {
    std::fprintf(
        stderr,
        "usage: smkmake <palette.pal> <out.smk> <ms per frame> [--sound <file.wav>] <frame.png>...\n");
    return 2;
  }
  std::string error;
  if (!Make(argc, argv, error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
