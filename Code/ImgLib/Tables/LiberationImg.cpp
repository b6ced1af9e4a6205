/*
 * Holds a list of picture names in row order and translates between name and index. The order is
 * kept because the index is the row's position, so moving rows in the table changes what a stored
 * index means.
 */
#include "ImgLib/Tables/LiberationImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kTableName = "ILib.DBF";
}

LiberationImg::LiberationImg(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    CImgID name;
    ReadPlainName(name, rows, "IMGID", kTableName);
    if (std::find(m_names.begin(), m_names.end(), name) != m_names.end())
    {
      ThrowDbFormatted("LLiberationCategory: Error duplicate Liberation, Table '%s'", kTableName);
    }
    m_names.push_back(name);
    rows.Next();
  }
}

int LiberationImg::IndexOf(const char* name) const
{
  CImgID upper;
  // Brings the argument into the form of the stored names, so that letter case does not matter;
  // null is treated as empty text.
  SetImageNameUpper(upper, name != nullptr ? name : "");
  for (std::size_t i = 0; i < m_names.size(); ++i)
  {
    if (std::string(m_names[i].c_str()) == upper.c_str())
    {
      return static_cast<int>(i);
    }
  }
  // Zero is also the index of the first name, so the result alone does not tell a match from a
  // miss.
  return 0;
}

const char* LiberationImg::GetName(int index) const
{
  return index >= 0 && index < GetCount() ? m_names[static_cast<size_t>(index)].c_str() : nullptr;
}
