/*
 * Loads the IMGID column of a database table into a list in row order, so that an index is a row's
 * position. Each name is compared with those already loaded, and a duplicate is reported as an
 * error.
 */
#include "ImgLib/Tables/LiberationImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

#include <algorithm>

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

const char* LiberationImg::GetName(int index) const
{
  // With three names, indexes 0 to 2 give a name, while -1 and 3 give null.
  return index >= 0 && index < GetCount() ? m_names[static_cast<size_t>(index)].c_str() : nullptr;
}
