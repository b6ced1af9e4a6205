// The interface pictures that the dialog scripts name, into one image
// database of one language: a picture drawn by a person
// (<pictures>/<NAME>.png) where there is one, drawn by the chrome painter
// otherwise, the buttons with their words in the language, all in the
// master palette.
//   dlgimages <out.dbi> <palette.pal> <pictures folder or -> <labels.csv>
//             <ENGLISH|FRENCH|GERMAN> <bold font>
//             <script.dlg, NAME=WxH or @<list.txt>:<set>>...
// "@<list>:<set>" takes the pictures of the set from the list of those the
// programs ask for by name (Content/Check/CodePictures.h).
#include "Content/Art/ButtonLabels.h"
#include "Content/Art/ChromePainter.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/LabelFont.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PngFiles.h"
#include "Content/Check/CodePictures.h"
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

// "@<list>:<set>": the pictures of the set that the list names.
bool ReadListedPictures(const std::string& argument, std::vector<SScriptPicture>& pictures,
                        std::string& error)
{
  const std::size_t colon = argument.rfind(':');
  if (colon == std::string::npos || colon < 2)
  {
    error = argument + ": a list of pictures is given as @<list>:<set>";
    return false;
  }
  std::vector<SCodePicture> listed;
  if (!codepictures::Read(argument.substr(1, colon - 1), listed, error))
    return false;
  for (const SCodePicture& picture : codepictures::OfSet(listed, argument.substr(colon + 1)))
    pictures.push_back({picture.name, picture.width, picture.height});
  return true;
}

// The pictures one argument asks for: a lone picture, those of a list, or
// those of a dialog script.
bool WantedPictures(const std::string& argument, std::vector<SScriptPicture>& pictures, std::string& error)
{
  SScriptPicture lone;
  if (ParseLonePicture(argument, lone))
  {
    pictures.push_back(lone);
    return true;
  }
  if (!argument.empty() && argument[0] == '@')
    return ReadListedPictures(argument, pictures, error);
  CDialogScript script;
  if (!script.Load(argument, error))
    return false;
  pictures = script.Pictures();
  return true;
}
}

int main(int argc, char** argv)
{
  if (argc < 8)
  {
    std::fprintf(stderr, "usage: dlgimages <out.dbi> <palette.pal> <pictures folder or -> <labels.csv> "
                         "<ENGLISH|FRENCH|GERMAN> <bold font> <script.dlg, NAME=WxH or @<list>:<set>>...\n");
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
    if (!WantedPictures(argv[i], wantedPictures, error))
    {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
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
