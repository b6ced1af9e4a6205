/*
 * Collects the names and sizes of the pictures that belong to a kind, where a kind is either a
 * fixed word or a database and a list of names. Pictures chooses the source, TableNamed draws the
 * names from a content table, and Named looks up their sizes. Sizes opens an image database on
 * first use and keeps what it read in m_sizes for later calls. Names are matched exactly, so table
 * cells, listed names and database entries are all brought to one form by StoredName. Results are
 * appended to the output, and a failure returns false with the reason in the error text, possibly
 * after some pictures were added.
 */
#include "Content/Check/CPictureFit.h"

#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Content/Art/PictureNames.h"
#include "Content/Tables/ContentTable.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageHeader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// A table's picture name as the sets hold it: upper case, no trailing blank.
std::string StoredName(std::string text)
{
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> SplitNames(const std::string& list)
{
  std::vector<std::string> names;
  std::istringstream in(list);
  // Empty items are dropped, so "a,,b" gives A and B. A blank after a comma stays part of the
  // name, as only trailing blanks are cut.
  for (std::string name; std::getline(in, name, ',');)
    if (!name.empty())
      names.push_back(StoredName(name));
  return names;
}

// The database files of a name before ':': one of the picture folder, or
// an interface set in its three languages.
std::vector<std::string> DatabaseFiles(const std::string& db)
{
  // A dot marks a complete file name, taken as it is. A bare name such as "menu" becomes menu.dbi,
  // menuFR.dbi and menuDE.dbi, except for the one set that has a single file.
  if (db.find('.') != std::string::npos)
    return {"Imgs1/" + db};
  if (db == "terramaker")
    return {"Interf/terramaker.dbi"};
  return {"Interf/" + db + ".dbi", "Interf/" + db + "FR.dbi", "Interf/" + db + "DE.dbi"};
}
}

// The pointer handed back leads into m_sizes, so the caller does not own it.
bool CPictureFit::Sizes(const std::string& file, std::map<std::string, std::pair<int, int>>*& sizes,
                        std::string& error)
{
  const auto found = m_sizes.find(file);
  if (found != m_sizes.end())
  {
    sizes = &found->second;
    return true;
  }
  const std::string path = (fs::path(m_root) / file).string();
  ImageDb db(path.c_str());
  if (!db.IsOk())
  {
    error = path + ": does not open: " + db.GetError().c_str();
    return false;
  }
  // The entry is made only once the database has opened; made earlier, a failed file would be
  // found as an empty set on the next call and its error lost.
  std::map<std::string, std::pair<int, int>>& read = m_sizes[file];
  ky_vector<ky_string> names;
  db.GetNames(names);
  for (const ky_string& name : names)
  {
    uint8_t header[ImageHeader::kSize];
    // A picture whose header cannot be read is left out, and Named then reports it as not held.
    if (db.ReadHeader(header, name.c_str()))
      read[StoredName(name.c_str())] = {ImageHeader::GetWidth(header), ImageHeader::GetHeight(header)};
  }
  sizes = &read;
  return true;
}

// The names must already be in the stored form, since they are looked up as given. The first one
// not found ends the search, and those before it stay in the output.
bool CPictureFit::Named(const std::string& file, const std::vector<std::string>& names,
                        std::vector<SPicture>& out, std::string& error)
{
  std::map<std::string, std::pair<int, int>>* sizes = nullptr;
  if (!Sizes(file, sizes, error))
    return false;
  for (const std::string& name : names)
  {
    const auto size = sizes->find(name);
    if (size == sizes->end())
    {
      error = file + ": holds no picture " + name;
      return false;
    }
    out.push_back({name, size->second.first, size->second.second});
  }
  return true;
}

bool CPictureFit::TableNamed(const std::string& table, const std::string& field, const std::string& file,
                             std::vector<SPicture>& out, std::string& error)
{
  ContentTable content;
  if (!content.Load((fs::path(m_root) / table).string(), error))
    return false;
  std::vector<std::string> names;
  for (size_t row = 0; row < content.GetRowCount(); ++row)
  {
    const std::string name = StoredName(content.Get(row, field));
    // Rows may share a picture or have none: each name is kept once, in the order of its first
    // row, and blank cells are passed over.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  return Named(file, names, out, error);
}

// The frames of the names, each as large as it and the largest face, which
// lies in its middle.
bool CPictureFit::Portraits(const std::vector<std::string>& frames, std::vector<SPicture>& out,
                            std::string& error)
{
  std::vector<SPicture> faces;
  if (!TableNamed("Imgdata/iunit.dbf", "FACE", "Imgs1/unit.dbi", faces, error))
    return false;
  std::vector<SPicture> framed;
  if (!Named("Imgs1/kelmora.dbi", frames, framed, error))
    return false;
  for (SPicture& frame : framed)
  {
    for (const SPicture& face : faces)
    {
      // Width and height grow separately and may come from different faces: a 60 x 70 frame with
      // faces of 55 x 90 and 80 x 60 ends as 80 x 90.
      frame.width = std::max(frame.width, face.width);
      frame.height = std::max(frame.height, face.height);
    }
    out.push_back(frame);
  }
  return true;
}

bool CPictureFit::Pictures(const std::string& kind, std::vector<SPicture>& out, std::string& error)
{
  if (kind == "items")
    return TableNamed("Globals/GItem.dbf", "IMAGE_ID", "Imgs1/icons.dbi", out, error);
  if (kind == "spells")
    return TableNamed("Imgdata/ispell.dbf", "ICON", "Imgs1/icons.dbi", out, error);
  if (kind == "buildings")
    return TableNamed("Imgdata/IBUILD.dbf", "ICON", "Imgs1/icons.dbi", out, error);
  // The failure picture is asked for by its constant, in addition to those the table names, and
  // only if the table's own pictures were all found.
  if (kind == "actions")
    return TableNamed("Imgdata/IACTION.dbf", "IMGID", "Imgs1/kelmora.dbi", out, error) &&
           Named("Imgs1/kelmora.dbi", {picturenames::kNobleFailure}, out, error);
  if (kind == "faces")
    return TableNamed("Imgdata/iunit.dbf", "FACE", "Imgs1/unit.dbi", out, error);
  // The frames of a small unit's face and of a large one's.
  if (kind == "portraits")
    return Portraits({"BSMUNIT", "BLGUNIT"}, out, error);
  if (kind == "small-portraits")
    return Portraits({"BSMUNIT"}, out, error);
  const std::size_t colon = kind.find(':');
  // Both sides of the colon must hold something, so "icons", ":a" and "icons:" are all refused.
  if (colon == std::string::npos || colon == 0 || colon + 1 == kind.size())
  {
    error = "no kind of pictures " + kind;
    return false;
  }
  // Every language's file must hold all the names, and each file adds its own entries, so one name
  // in a three-language set appears three times in the output.
  for (const std::string& file : DatabaseFiles(kind.substr(0, colon)))
    if (!Named(file, SplitNames(kind.substr(colon + 1)), out, error))
      return false;
  return true;
}
