/*
 * Maps landmark types to a picture and a ground flag. The constructor accepts only types known to
 * the game data and refuses repeats. Unlike the building table, it does not ask that every known
 * type has a row, so both getters have an answer for a missing entry.
 */
#include "ImgLib/Tables/LandmarkImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/IdTableCheck.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kTableName = "ILmark.dbf";
}

LandmarkImg::LandmarkImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  const TGlobalTable* landmarks = global != nullptr ? global->GetLandmarks() : nullptr;
  m_entries.reserve(203);
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    CKelmoraID id;
    ReadIdField(id, rows, "LMARK_ID");
    // Without game data no type counts as known, and the first row throws.
    if (landmarks == nullptr || landmarks->Find(id) == nullptr)
    {
      ThrowDbFormatted("LandmarkImg: Invalid id '%s'", IdText(id).c_str());
    }
    // Needed because emplace below would quietly keep the earlier entry and drop this row.
    if (m_entries.count(id) != 0)
    {
      ThrowDbFormatted("LandmarkImg: Duplicate id '%s'", IdText(id).c_str());
    }
    SEntry entry;
    ReadMapImageName(entry.image, rows, "IMG_ID");
    ReadBoolField(entry.ground, rows, "GROUND");
    m_entries.emplace(id, entry);
    rows.Next();
  }
}

const char* LandmarkImg::GetImage(CImgID& out, const CKelmoraID& landmark) const
{
  const auto found = m_entries.find(landmark);
  out = found != m_entries.end() ? found->second.image : CImgID();
  return out.c_str();
}

bool LandmarkImg::IsGround(const CKelmoraID& landmark) const
{
  const auto found = m_entries.find(landmark);
  // The end test must come first, since the end iterator may not be read.
  return found != m_entries.end() && found->second.ground;
}
