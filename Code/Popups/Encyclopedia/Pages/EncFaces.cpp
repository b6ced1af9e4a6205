/*
 * Builds the framed faces for the unit pages by wrapping images in one another: a face from the
 * unit pictures, a frame around it, and a shrinking layer that fits the whole to the caller's box.
 * EncUnitFace picks the face by the unit's state and EncUnitTypeFace takes the plain one, and both
 * finish in EncFramedFace. Each wrapper takes the image given to it, so the caller holds only the
 * outermost one.
 */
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
#include "ImgLib/Sets/CShrunkImg.h"
#include "Scenario/Units/CKelUnit.h"

ITransImage* EncFramed(int frameKind, ITransImage* image)
{
  return CBorderedImg::Create(frameKind, image);
}

namespace
{
// The face in the frame of its size, the whole shrunk to fit the box: a
// big unit's face grows to fill the large frame, as it stands over two
// places.
ITransImage* EncFramedFace(bool small, ITransImage* face, int boxWidth, int boxHeight)
{
  if (small)
    return new CShrunkImg(EncFramed(kEncSmallFrame, face), boxWidth, boxHeight);
  // The frame is made before the face is added, because its own width and height set the size of
  // the face.
  auto* framed = new CBorderedImg(kEncBigFrame);
  if (face != nullptr)
    framed->AddLayer(new CShrunkImg(face, framed->GetWidth(), framed->GetHeight(), true));
  return new CShrunkImg(framed, boxWidth, boxHeight);
}
}

bool IsEncSmallType(const CKelmoraID& typeId)
{
  auto* type = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
  const IUsSoldier* soldier = type != nullptr ? CastToSoldier(type) : nullptr;
  // Only a soldier found in the game data can count as big.
  return soldier == nullptr || soldier->IsSizeSmall();
}

ITransImage* EncUnitFace(const CKelUnit& unit, bool mirrored, int boxWidth, int boxHeight)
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
    // The percentage is multiplied before it is divided, as whole numbers would otherwise give 0
    // for any wounded unit: 45 of 120 hit points give 4500 / 120 = 37. A type without hit points
    // counts as unhurt, which also avoids a division by zero.
    const int most = soldier != nullptr ? soldier->GetHitPoints() : 0;
    face = images->GetUnitFaceWounded(*typeId, most > 0 ? unit.GetHp() * 100 / most : 100, !mirrored);
  }
  else
    face = images->GetUnitFaceDead(*typeId, !mirrored);
  return EncFramedFace(unit.IsSmall(), face, boxWidth, boxHeight);
}

ITransImage* EncUnitTypeFace(const CKelmoraID& typeId, int boxWidth, int boxHeight)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  if (!images)
    return nullptr;
  // The true here is the unmirrored view, which EncUnitFace asks for as !mirrored.
  return EncFramedFace(IsEncSmallType(typeId), images->GetUnitFace(typeId, true), boxWidth, boxHeight);
}

ITransImage* EncEmptyFrame()
{
  // No face is needed, so this works even when the unit pictures are not loaded.
  return EncFramed(kEncSmallFrame, nullptr);
}

ITransImage* EncBattleImage(const char* name)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  return images ? images->GetBattleImage(name) : nullptr;
}
