/*
 * Parses the list of pictures that the code asks for and compares it with what a set holds. Read
 * fills the list line by line and stops at the first bad line, leaving the pictures before it in
 * the output; Missing takes the set's entries from OfSet and reports those absent from the stored
 * names.
 */
#include "Content/Check/CodePictures.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace codepictures
{
namespace
{
bool ParseCodePicture(const std::string& line, SCodePicture& picture)
{
  std::istringstream words(line);
  std::string size;
  std::string extra;
  if (!(words >> picture.set >> picture.name >> size) || (words >> extra))
    return false;
  // The %c catches anything after the height: "32x16" converts two values and passes, "32x16a"
  // converts three and fails.
  char tail = 0;
  return std::sscanf(size.c_str(), "%dx%d%c", &picture.width, &picture.height, &tail) == 2 &&
         picture.width > 0 && picture.height > 0 && picture.width <= 640 && picture.height <= 480;
}
}

bool Read(const std::string& path, std::vector<SCodePicture>& out, std::string& error)
{
  std::ifstream in(path);
  if (!in)
  {
    error = path + ": cannot be read";
    return false;
  }
  int number = 0;
  for (std::string line; std::getline(in, line);)
  {
    ++number;
    // A line that passes the blank test has at least one character, so line[0] can be read; '#'
    // counts only in the first column.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#')
      continue;
    SCodePicture picture;
    if (!ParseCodePicture(line, picture))
    {
      error = path + ":" + std::to_string(number) + ": a line needs a set, a name and a size WIDTHxHEIGHT";
      return false;
    }
    out.push_back(picture);
  }
  return true;
}

std::vector<SCodePicture> OfSet(const std::vector<SCodePicture>& all, const std::string& set)
{
  std::vector<SCodePicture> found;
  // The entry's set must begin the asked name: an entry of "Interf" belongs to "InterfFR", but one
  // of "InterfFR" does not belong to "Interf".
  for (const SCodePicture& picture : all)
    if (set.rfind(picture.set, 0) == 0)
      found.push_back(picture);
  return found;
}

std::vector<std::string> Missing(const std::vector<SCodePicture>& all, const std::string& set,
                                 const std::set<std::string>& stored)
{
  std::vector<std::string> faults;
  for (const SCodePicture& picture : OfSet(all, set))
    if (!stored.count(picture.name))
      faults.push_back("the picture " + picture.name + " that the code asks for is not in the set " + set);
  return faults;
}
}
