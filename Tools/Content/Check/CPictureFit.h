#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The pictures the programs put into image controls and list cells, as the
// tools measure them: the pictures of an installed tree's image databases,
// by kind, each at its size.
//   items, spells, buildings   the icons of the item table, the spell and the
//                              building image tables ("icons.dbi")
//   actions                    the noble actions' results, the failure's
//                              picture among them ("kelmora.dbi")
//   faces                      the units' faces ("unit.dbi")
//   portraits                  a face in its frame, small and large: each
//                              frame as large as it and the largest face
//   small-portraits            a face in the small unit's frame
//   <db>:<NAME>[,<NAME>...]    named pictures of an image database of the
//                              picture folder ("kelmora.dbi:GSAB0008"), or of
//                              an interface set in every language
//                              ("Interf:DIPLB06C" is in Interf.dbi,
//                              InterfFR.dbi and InterfDE.dbi)
class CPictureFit
{
public:
  struct SPicture
  {
    std::string name;
    int width = 0;
    int height = 0;
  };

  // The tree whose "Imgs1", "Imgdata", "Globals" and "Interf" hold the
  // pictures and their tables.
  explicit CPictureFit(std::string root) : m_root(std::move(root)) {}
  // The pictures of the kind; false with the reason when the kind is not
  // known or a table or picture of it cannot be read.
  bool Pictures(const std::string& kind, std::vector<SPicture>& out, std::string& error);

private:
  bool Sizes(const std::string& file, std::map<std::string, std::pair<int, int>>*& sizes, std::string& error);
  bool Named(const std::string& file, const std::vector<std::string>& names, std::vector<SPicture>& out,
             std::string& error);
  bool TableNamed(const std::string& table, const std::string& field, const std::string& file,
                  std::vector<SPicture>& out, std::string& error);
  bool Portraits(const std::vector<std::string>& frames, std::vector<SPicture>& out, std::string& error);

  std::string m_root;
  // The sizes of every picture of a database, by name, as read once.
  std::map<std::string, std::map<std::string, std::pair<int, int>>> m_sizes;
};
