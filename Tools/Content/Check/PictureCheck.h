#pragma once

#include "Content/Art/PictureNames.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Every picture that an installation tree names, checked against its image
// databases: the image tables of "Imgdata" (map objects, stacks, faces,
// spell and building icons, captured villages, noble actions), the items of
// "Globals", the tile variations, the capitals' layers ("capital.dat"),
// the dialog scripts of "Interf" and the
// pictures the game asks for by a fixed name (cursors, portraits, logos,
// frames, towns, city icons, walls, combat backgrounds). A picture is
// missing, or present at a size the screens cannot show it at.
class PictureCheck
{
public:
  // A name the programs print as they run: the source that prints it, the
  // format, the numbers printed into it (the second only where the format
  // takes two), and the database and size of the pictures it names.
  struct SPattern
  {
    std::string source;
    std::string format;
    std::vector<std::pair<int, int>> numbers;
    std::string file;
    SPictureSize size;
    std::string who;
    std::vector<std::string> Names() const;
  };
  // Every such name the game and the editor print.
  static const std::vector<SPattern>& Patterns();

  // False with the reason when a table or script of the tree cannot be read.
  bool Load(const std::string& root, std::string& error);
  const std::vector<SNeededPicture>& GetNeeded() const { return m_needed; }
  // One line per finding: "<file>: missing <NAME> (<source>)",
  // "<file>: <NAME> is WxH, <source> needs <size>", or a database that does
  // not open. Empty when every picture is there.
  std::vector<std::string> Run() const;

private:
  bool NeedTableNames(const std::string& table, const std::vector<std::string>& fields,
                      const std::string& file, SPictureSize size, std::string& error);
  bool NeedStacks(std::string& error);
  bool NeedFaces(std::string& error);
  bool NeedItems(std::string& error);
  bool NeedTiles(std::string& error);
  bool NeedCapitals(std::string& error);
  bool NeedLandmarks(std::string& error);
  bool NeedScriptPictures(const std::string& script, const std::string& file, std::string& error);
  void NeedMapNames();
  void Need(const std::string& file, const std::string& name, SPictureSize size, const std::string& source);

  std::string m_root;
  std::vector<SNeededPicture> m_needed;
};
