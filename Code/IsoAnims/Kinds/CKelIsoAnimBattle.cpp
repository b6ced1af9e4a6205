/*
 * Shows the start of a battle as one clip and one effect sound. The constructor works out
 * everything Play needs: the attacker's cell, the pixel shift to the target and the choice of
 * clip. Play places the clip with this object as its notify target, and the clip's end comes back
 * through OnAnimEnd, which takes it off the map and ends the animation.
 */
#include "IsoAnims/Kinds/CKelIsoAnimBattle.h"

#include "Data/Units/UnitCasts.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "IsoAnims/Base/ElementCells.h"
#include "IsoAnims/Sounds/IAnimSounds.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Sound/SoundEffect.h"

CKelIsoAnimBattle::CKelIsoAnimBattle(const SAnimContext& context, const CKelmoraID& attackerId,
                                     const CKelmoraID& targetId, IIsoAnimNotify* notify)
    : CKelAnim(context, notify), m_cell(ElementCell(context.objectMap, attackerId))
{
  const CKelStack* attacker = FindObjectAs<CKelStack>(context.objectMap, &attackerId);
  const CKelUnit* leader = attacker != nullptr ? attacker->FindLeader(context.objectMap) : nullptr;
  m_noble = leader != nullptr && CastToNoble(leader->GetUnitType()) != nullptr;
  const POINT from = CIsoEngine::CellCorner(IsoCell(m_cell));
  const POINT to = CIsoEngine::CellCorner(IsoCell(TargetCell(targetId)));
  // The clip is placed at the attacker's cell and shifted by this: corners at (100, 50) and (164,
  // 82) give (64, 32).
  m_offset = POINT{to.x - from.x, to.y - from.y};
  m_fogged = IsFogged(m_cell);
}

MapPosition CKelIsoAnimBattle::TargetCell(const CKelmoraID& targetId) const
{
  if (FindObjectAs<CKelStack>(ObjectMap(), &targetId) != nullptr)
    return StackPlace(ObjectMap(), targetId);
  if (FindObjectAs<CFortification>(ObjectMap(), &targetId) != nullptr ||
      FindObjectAs<CKelRuin>(ObjectMap(), &targetId) != nullptr)
    return ElementFarCorner(ObjectMap(), targetId);
  // A target of another kind, or one not found, gives the attacker's cell and so a zero offset.
  return m_cell;
}

void CKelIsoAnimBattle::Play()
{
  SaveAndStopScrolling();
  const SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  if (!IsAnimationOn() || !images)
  {
    EndAnimation();
    return;
  }
  C2DImage* picture = images->CreateImage(m_noble ? "ANOBLE" : "ABATTLE", false, 0, this);
  if (picture == nullptr ||
      !Engine()->AddAnimation(IsoCell(m_cell), LIsoLayer::SYM_STACK_BATTLE, picture, m_offset.x, m_offset.y))
  {
    // The engine did not take the picture, so it is still ours to delete; with no clip there would
    // be no end report, so the animation ends here.
    delete picture;
    EndAnimation();
    return;
  }
  m_picture = picture;
  Sounds().PlayEffect(m_noble ? SoundEffect::kNoble : SoundEffect::kBattle, nullptr);
}

void CKelIsoAnimBattle::OnAnimFrame(C2DImage* image, int frame)
{
  PassFrame(image, frame);
}

void CKelIsoAnimBattle::OnAnimEnd(C2DImage* image)
{
  // m_picture is cleared below, so a repeated report for the same clip cannot end the animation
  // twice.
  if (image == nullptr || image != m_picture)
    return;
  m_picture = nullptr;
  Engine()->RemoveImage(IsoCell(m_cell), LIsoLayer::SYM_STACK_BATTLE);
  EndAnimation();
}
