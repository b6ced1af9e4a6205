/*
 * Makes face images for a stack's leader by finding its unit type and asking the unit image set
 * for the picture. MakeLeaderFace also needs the unit itself, to tell living from dead and to work
 * out its health.
 */
#include "Strategic/Drawing/LeaderFaces.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"

ITransImage* MakeLeaderFace(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = FindObjectAs<CKelUnit>(map, stack.GetLeaderId());
  const CKelmoraID* typeId = GetUnitTypeId(stack.GetLeaderId(), map);
  const SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  if (leader == nullptr || typeId == nullptr || !images)
  {
    return nullptr;
  }
  if (!leader->IsAlive())
  {
    return images->GetUnitFaceDead(*typeId, true);
  }
  const IUsSoldier* soldier = CastToSoldier(leader->GetUnitType());
  // A type that is no soldier counts as 0 here, which below means full health and avoids a
  // division by zero.
  const int most = soldier != nullptr ? soldier->GetHitPoints() : 0;
  // The division drops the fraction: 25 of 60 hit points give 2500 / 60 = 41.
  return images->GetUnitFaceWounded(*typeId, most > 0 ? leader->GetHp() * 100 / most : 100, true);
}

ITransImage* MakeLeaderTypeFace(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelmoraID* typeId = GetUnitTypeId(stack.GetLeaderId(), map);
  const SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  return typeId != nullptr && images ? images->GetUnitFace(*typeId, true) : nullptr;
}
