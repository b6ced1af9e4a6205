#pragma once

#include <set>
#include <string>
#include <vector>

// The interface pictures the programs ask for by name in their code, as
// their list names them: a line "<set> <NAME> <WIDTH>x<HEIGHT>", where the
// set is the picture set that holds it ("Interf", "Menus", "Terramaker");
// a set also covers its languages' sets, whose names begin with its own
// ("InterfFR"). Blank lines and lines starting with '#' are skipped.
struct SCodePicture
{
  std::string set;
  std::string name;
  int width = 0;
  int height = 0;
};

namespace codepictures
{
// False with the file and line at fault when the list cannot be read or a
// line is not of the three words.
bool Read(const std::string& path, std::vector<SCodePicture>& out, std::string& error);
// The pictures of the list that belong to the set of that name.
std::vector<SCodePicture> OfSet(const std::vector<SCodePicture>& all, const std::string& set);
// One fault per picture of the set that the stored names lack.
std::vector<std::string> Missing(const std::vector<SCodePicture>& all, const std::string& set,
                                 const std::set<std::string>& stored);
}
