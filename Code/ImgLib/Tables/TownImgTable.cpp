/*
 * Maps village sizes to picture names and insists on a complete set. Rows may come in any order;
 * each is checked for range and repetition, and a final pass looks for gaps. GetImage therefore
 * misses only for a size out of range.
 */
#include "ImgLib/Tables/TownImgTable.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kTownImgTable = "ITOWN.DBF";
constexpr int32_t kSmallest = 1;
constexpr int32_t kLargest = 5;
}

TownImgTable::TownImgTable(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kTownImgTable, "");
  while (!rows.Eof())
  {
    int32_t size = 0;
    ReadIntField(size, rows, "SIZE");
    if (size < kSmallest || size > kLargest)
    {
      ThrowDbFormatted("Town Size: Error size '%d' out of range", size);
    }
    // Must precede the assignment below, which would silently replace the earlier picture.
    if (m_images.count(size) != 0)
    {
      ThrowDbFormatted("Town Size: Error duplicate size, Table '%s'", kTownImgTable);
    }
    CImgID name;
    ReadMapImageName(name, rows, "IMGID");
    m_images[size] = name;
    rows.Next();
  }
  // Reports the smallest gap: with rows for 1, 2 and 4 the error names 3.
  for (int32_t size = kSmallest; size <= kLargest; ++size)
  {
    if (m_images.count(size) == 0)
    {
      ThrowDbFormatted("TownImgTable: Size %d is not in the table", size);
    }
  }
}

const char* TownImgTable::GetImage(CImgID& out, int32_t size) const
{
  const auto found = m_images.find(size);
  // A miss clears out, so the caller gets "" and not its old name.
  out = found != m_images.end() ? found->second : CImgID();
  return out.c_str();
}
