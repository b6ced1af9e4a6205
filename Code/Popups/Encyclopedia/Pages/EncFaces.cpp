#include "Popups/Encyclopedia/Pages/EncFaces.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Scenario/Units/CKelUnit.h"

ITransImage* EncFramed(int frameKind, ITransImage* image)
{
  return CBorderedImg::Create(frameKind, image);
}

bool IsEncSmallType(const CKelmoraID& typeId)
{
  auto* type = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
  const IUsSoldier* soldier = type != nullptr ? CastToSoldier(type) : nullptr;
  return soldier == nullptr || soldier->IsSizeSmall();
}

ITransImage* EncUnitFace(const CKelUnit& unit, bool mirrored)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  IUsUnit* type = unit.GetUnitType();
  const IUsSoldier* soldier = type != nullptr ? CastToSoldier(type) : nullptr;
  const CKelmoraID* typeId = type != nullptr ? type->GetId() : nullptr;
  if (!images || typeId == nullptr)
    return nullptr;
  CFaceImg* face = nullptr;
  if (unit.IsAlive())
  {
    const int most = soldier != nullptr ? soldier->GetHitPoints() : 0;
    face = images->GetUnitFaceWounded(*typeId, most > 0 ? unit.GetHp() * 100 / most : 100, !mirrored);
  }
  else
    face = images->GetUnitFaceDead(*typeId, !mirrored);
  return EncFramed(unit.IsSmall() ? kEncSmallFrame : kEncBigFrame, face);
}

ITransImage* EncUnitTypeFace(const CKelmoraID& typeId)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  if (!images)
    return nullptr;
  return EncFramed(IsEncSmallType(typeId) ? kEncSmallFrame : kEncBigFrame, images->GetUnitFace(typeId, true));
}

ITransImage* EncEmptyFrame()
{
  return EncFramed(kEncSmallFrame, nullptr);
}

ITransImage* EncBattleImage(const char* name)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  return images ? images->GetBattleImage(name) : nullptr;
}
