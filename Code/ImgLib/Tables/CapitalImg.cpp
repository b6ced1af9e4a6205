/*
 * Reads one map picture per race and hands out copies of the names. The constructor refuses a
 * repeated race row by row and checks the set of races once the table is read.
 */
#include "ImgLib/Tables/CapitalImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kCapitalImgTable = "ICAPITAL.DBF";
}

CapitalImg::CapitalImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  CDBTable rows = OpenDbTable(environment, folder, kCapitalImgTable, "");
  while (!rows.Eof())
  {
    LRaceCategory race;
    ReadEnumField(race, rows, "LOOKUP", global != nullptr ? global->GetRaceCategories() : nullptr);
    // Tested before the assignment below, which would silently replace the earlier picture.
    if (m_images.count(race) != 0)
    {
      ThrowDbFormatted("LRaceCategory: Error duplicate race, Table '%s'", kCapitalImgTable);
    }
    CImgID name;
    ReadMapImageName(name, rows, "IMGID");
    m_images[race] = name;
    rows.Next();
  }
  CheckFourRaces(m_images, kCapitalImgTable);
}

const char* CapitalImg::GetImage(CImgID& out, const LRaceCategory& race) const
{
  const auto found = m_images.find(race);
  // The name is copied into the caller's field, so the returned text lasts as long as that field
  // is unchanged, independent of this table.
  out = found != m_images.end() ? found->second : CImgID();
  return out.c_str();
}
