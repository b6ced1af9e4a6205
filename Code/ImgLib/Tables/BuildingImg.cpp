/*
 * Maps building types to icon names and checks the table against the game data in both directions.
 * The constructor rejects rows whose building is unknown or repeated, then looks for buildings
 * that no row named. Lookups afterwards only read the finished map.
 */
#include "ImgLib/Tables/BuildingImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/IdTableCheck.h"

namespace
{
constexpr const char* kBuildingImgTable = "IBUILD.DBF";
}

BuildingImg::BuildingImg(const char* folder, IDBenvironment* environment)
{
  // The game data must be loaded first: without its building table the first row already throws.
  const CGlobalData* global = CGlobalData::Get();
  const TGlobalTable* buildings = global != nullptr ? global->GetBuildings() : nullptr;
  m_icons.reserve(203);
  CDBTable rows = OpenDbTable(environment, folder, kBuildingImgTable, "");
  while (!rows.Eof())
  {
    CKelmoraID id;
    ReadIdField(id, rows, "BUILD_ID");
    if (buildings == nullptr || buildings->Find(id) == nullptr)
    {
      ThrowDbFormatted("BuildingImg: Unknown building '%s'. Table '%s'", IdText(id).c_str(),
                       kBuildingImgTable);
    }
    // Eight characters and the terminating zero.
    char icon[9] = {};
    ReadNameField(icon, rows, "ICON");
    CImgID name;
    SetImageNameUpper(name, icon);
    // The map keeps its first entry when the key exists, so a false second member reveals the
    // repeat.
    if (!m_icons.emplace(id, name).second)
    {
      ThrowDbFormatted("BuildingImg: Duplicate building '%s'. Table '%s'", IdText(id).c_str(),
                       kBuildingImgTable);
    }
    rows.Next();
  }
  // The last argument accepts every record, so no building is exempt from needing an icon.
  const CKelmoraID* missing = FirstUnlisted(
      buildings, [&](const CKelmoraID& id) { return m_icons.count(id) != 0; },
      [](const IKelObject*) { return true; });
  if (missing != nullptr)
  {
    ThrowDbFormatted("BuildingImg: building '%s' not listed", IdText(*missing).c_str());
  }
}

const char* BuildingImg::GetIconName(const CKelmoraID& building) const
{
  const auto found = m_icons.find(building);
  return found != m_icons.end() ? found->second.c_str() : nullptr;
}
