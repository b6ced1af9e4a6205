/*
 * Loads picture names from a table into one vector and serves them by position. The constructor
 * fills and sorts the vector, and nothing changes it afterwards.
 */
#include "ImgLib/Tables/BagImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

#include <algorithm>

namespace
{
constexpr const char* kBagImgTable = "IBag.dbf";
}

BagImg::BagImg(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kBagImgTable, "");
  while (!rows.Eof())
  {
    CImgID name;
    ReadMapImageName(name, rows, "IMG_ID");
    // A linear search, because the names are still in row order until the sort below.
    if (std::find(m_names.begin(), m_names.end(), name) != m_names.end())
    {
      ThrowDbFormatted("BagImg: Duplicate record '%s'. Table '%s'", name.c_str(), kBagImgTable);
    }
    m_names.push_back(name);
    rows.Next();
  }
  // Sorting makes an index depend on the names alone, not on the order of the rows.
  std::sort(m_names.begin(), m_names.end());
}

const char* BagImg::GetName(int index) const
{
  return index >= 0 && index < GetCount() ? m_names[static_cast<size_t>(index)].c_str() : nullptr;
}

const char* BagImg::GetDefaultName(CImgID& field)
{
  SetImageNameUpper(field, "GITN0028");
  return field.c_str();
}
