/*
 * Loads one building row into a private record and serves it through read-only getters. The
 * constructor fills the record from the row and the registry's categories and texts; Link then
 * checks the required building, for which the building table must be filled. The ids, cost,
 * category and picture are handed out as pointers or references into the record, so they last only
 * as long as the building.
 */
#include "Data/World/TBuildingType.h"

#include <tuple>
#include <utility>

#include "Base/CCurrency.h"
#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Texts/CTextRef.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"

struct TBuildingType::Record
{
  CKelmoraID id;
  int32_t frame1 = 0;
  int32_t frame2 = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t posCX = 0;
  int32_t posCY = 0;
  int32_t posZ = 0;
  CTextRef name;
  CTextRef description;
  // GetPicture returns this as a C string, so at most eight characters fit before the terminating
  // zero.
  char picture[9] = {};
  // Null means that no other building is required, and Link then checks nothing.
  OwnerPtr<CKelmoraID> required;
  CCurrency cost;
  LBuildingCategory category;
};

TBuildingType::TBuildingType(CDBTable& row, const CGlobalData& registry) : m_record(new Record)
{
  Record& r = *m_record;
  ReadEnumField(r.category, row, "CATEGORY", registry.GetBuildingCategories());
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  ReadTextField(r.description, row, "DESC_TXT", registry.GetTextTable());
  ReadIdField(r.id, row, "BUILD_ID");
  ReadOptionalIdField(r.required, row, "REQUIRED");
  ReadCurrencyField(r.cost, row, "COST");
  ReadIntField(r.frame1, row, "FRAME_1");
  ReadIntField(r.frame2, row, "FRAME_2");
  // One pair serves both reads, so the first position must be unpacked into the record before the
  // second read overwrites it.
  std::pair<int32_t, int32_t> pair;
  ReadIntPairField(pair, row, "POS_X", "POS_Y");
  std::tie(r.posX, r.posY) = pair;
  ReadIntPairField(pair, row, "POS_CX", "POS_CY");
  std::tie(r.posCX, r.posCY) = pair;
  ReadIntField(r.posZ, row, "POS_Z");
  ReadNameField(r.picture, row, "PIC_1");
}

// Defined here, where Record is a complete type that the owner pointer can destroy.
TBuildingType::~TBuildingType() = default;

const CKelmoraID* TBuildingType::GetId() const
{
  return &m_record->id;
}

void TBuildingType::Link(const CGlobalData& registry)
{
  const CKelmoraID* required = m_record->required.Get();
  if (!required)
  {
    return;
  }
  const TGlobalTable* buildings = registry.GetBuildings();
  // The building table holds this building too, so a lookup alone would accept a building that
  // requires itself; hence the comparison first. A registry without a building table fails like an
  // unknown id.
  if (*required == m_record->id || !buildings || !buildings->FindObject(*required))
  {
    ThrowLinkError(m_record->id, *required, "GBuild.dbf");
  }
}

const LBuildingCategory& TBuildingType::GetCategory() const
{
  return m_record->category;
}

const char* TBuildingType::GetName() const
{
  return m_record->name.GetText();
}

const char* TBuildingType::GetDescription() const
{
  return m_record->description.GetText();
}

const CKelmoraID* TBuildingType::GetRequired() const
{
  return m_record->required.Get();
}

const CCurrency& TBuildingType::GetCost() const
{
  return m_record->cost;
}

const char* TBuildingType::GetPicture() const
{
  return m_record->picture;
}

int32_t TBuildingType::GetFrame1() const
{
  return m_record->frame1;
}

int32_t TBuildingType::GetFrame2() const
{
  return m_record->frame2;
}

int32_t TBuildingType::GetPosX() const
{
  return m_record->posX;
}

int32_t TBuildingType::GetPosY() const
{
  return m_record->posY;
}

int32_t TBuildingType::GetPosCX() const
{
  return m_record->posCX;
}

int32_t TBuildingType::GetPosCY() const
{
  return m_record->posCY;
}

int32_t TBuildingType::GetPosZ() const
{
  return m_record->posZ;
}

// Null has two meanings here: no registry is loaded, or no soldier's upgrade needs this building.
IUsUnit* TBuildingType::FindUpgradedUnit() const
{
  CGlobalData* registry = CGlobalData::Get();
  return registry ? FindUpgradedUnit(*registry) : nullptr;
}

IUsUnit* TBuildingType::FindUpgradedUnit(const CGlobalData& registry) const
{
  const TGlobalTable* units = registry.GetUnitTypes();
  if (!units)
  {
    return nullptr;
  }
  // Each call walks the table up to the first match, so when two soldiers name this building, only
  // the earlier one is returned.
  for (auto it = units->Begin(); it != units->End(); ++it)
  {
    IUsUnit* unit = dynamic_cast<IUsUnit*>(it->second);
    IUsRacialSoldier* soldier = CastToRacialSoldier(unit);
    // The upgrade building is read through the racial soldier interface, so units without that
    // interface are passed over.
    if (soldier && CKelmoraID::Equal(soldier->GetUpgradeBuildingId(), &m_record->id))
    {
      return unit;
    }
  }
  return nullptr;
}
