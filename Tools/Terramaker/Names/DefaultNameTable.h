#pragma once

#include <string>
#include <vector>

class IDBenvironment;

namespace terramaker
{
// Suggested names and descriptions for the objects the editor places: the
// rows of one table (fields "NAME" and "DESC") in file order, names kept to
// 20 characters, descriptions to 254.
class DefaultNameTable
{
public:
  static constexpr std::size_t kMaxName = 20;
  static constexpr std::size_t kMaxDescription = 254;

  // Reads every row of the table file in the folder, converting the texts
  // from the tables' code page; with upperDescriptions the descriptions are
  // upper-cased. Throws KyDbException when the table cannot be opened or a
  // field cannot be read.
  DefaultNameTable(const char* folder, IDBenvironment* environment, const char* fileName,
                   bool upperDescriptions);

  int GetCount() const { return static_cast<int>(m_rows.size()); }
  // The row's text; the empty text for an index outside the table.
  std::string GetName(int index) const;
  std::string GetDescription(int index) const;
  // A row drawn at random (the C library's generator); name and description
  // are drawn apart, so they usually come from different rows. Empty for an
  // empty table.
  std::string GetRandomName() const;
  std::string GetRandomDescription() const;

private:
  struct Row
  {
    std::string name;
    std::string description;
  };

  std::vector<Row> m_rows;
};
}
