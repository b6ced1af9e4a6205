// The interface pictures that the dialog scripts name, into one image
// database of one language: a picture drawn by a person
// (<pictures>/<NAME>.png) where there is one, drawn by the chrome painter
// otherwise, the buttons with their words in the language, all in the
// master palette.
//   dlgimages <out.dbi> <palette.pal> <pictures folder or -> <labels.csv>
//             <ENGLISH|FRENCH|GERMAN> <bold font> <script.dlg or NAME=WxH>...
#include "Content/Art/ButtonLabels.h"
#include "Content/Art/ChromePainter.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/LabelFont.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PngFiles.h"
#include "Content/Check/DialogContent.h"
#include "Content/Containers/ResourceContainerWriter.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
// "NAME=WIDTHxHEIGHT": a picture no script names, which a screen shows by
// its name (the loading picture).
bool ParseLonePicture(const std::string& argument, SScriptPicture& picture)
{
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0)
    return false;
  int width = 0;
  int height = 0;
  char tail = 0;
  if (std::sscanf(argument.c_str() + equals + 1, "%dx%d%c", &width, &height, &tail) != 2 || width <= 0 ||
      height <= 0 || width > 640 || height > 480)
    return false;
  picture.name = argument.substr(0, equals);
  picture.width = width;
  picture.height = height;
  return true;
}
}

int main(int argc, char** argv)
{
  if (argc < 8)
  {
    std::fprintf(stderr, "usage: dlgimages <out.dbi> <palette.pal> <pictures folder or -> <labels.csv> "
                         "<ENGLISH|FRENCH|GERMAN> <bold font> <script.dlg or NAME=WxH>...\n");
    return 2;
  }
  std::string error;
  CMasterPalette palette;
  CButtonLabels labels;
  CLabelFont font;
  if (!palette.Load(argv[2], error) || !labels.Load(argv[4], argv[5], error) || !font.Load(argv[6], error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const CChromePainter painter(&labels, &font);
  const std::string drawn = argv[3];
  std::vector<SNamedPicture> pictures;
  std::set<std::string> names;
  int painted = 0;
  int faults = 0;
  for (int i = 7; i < argc; ++i)
  {
    std::vector<SScriptPicture> wantedPictures;
    SScriptPicture lone;
    if (ParseLonePicture(argv[i], lone))
      wantedPictures.push_back(lone);
    else
    {
      CDialogScript script;
      if (!script.Load(argv[i], error))
      {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      wantedPictures = script.Pictures();
    }
    for (const SScriptPicture& wanted : wantedPictures)
    {
      if (!names.insert(wanted.name).second)
        continue;
      SRgbaPicture rgba;
      const std::filesystem::path file = std::filesystem::path(drawn) / (wanted.name + ".png");
      if (drawn == "-" || !std::filesystem::exists(file) || !ReadPng(file.string(), rgba, error))
      {
        // Every picture that cannot be drawn is named before the tool fails.
        if (!painter.Paint(wanted, rgba, error))
        {
          std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
          ++faults;
        }
        ++painted;
      }
      pictures.push_back({wanted.name, IndexWithPalette(rgba, palette)});
    }
  }
  if (faults > 0)
    return 1;
  std::vector<SContainerRecord> records;
  if (!MakeImageDbRecords(pictures, palette.Screen(), records, error) ||
      !WriteResourceContainer(argv[1], records, error))
  {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::printf("%s: %zu pictures, %d of them drawn by our painter\n", argv[1], pictures.size(), painted);
  return 0;
}
