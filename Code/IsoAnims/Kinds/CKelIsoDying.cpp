/*
 * Plays a stack's death as a clip, an effect sound and the leader's killed sound. The constructor
 * reads the owner and leader facts up front, so later steps need no stack lookup. The clip and the
 * killed sound each set a done flag, in either order, and CheckEnd ends the animation once both
 * are set. On the way, the frame reports of the clip decide when the stack's own pictures go.
 */
#include "IsoAnims/Kinds/CKelIsoDying.h"

#include "Data/Units/UnitCasts.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "IsoAnims/Base/ElementCells.h"
#include "IsoAnims/Base/LeaderFacts.h"
#include "IsoAnims/Sounds/IAnimSounds.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Sound/SoundEffect.h"

CKelIsoDying::CKelIsoDying(const SAnimContext& context, const CKelmoraID& stackId, bool centre,
                           int removalFrame, IIsoAnimNotify* notify)
    : CKelAnim(context, notify), m_cell(StackPlace(context.objectMap, stackId)), m_removalFrame(removalFrame),
      m_centre(centre)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(context.objectMap, &stackId);
  m_fogged = IsFogged(m_cell);
  m_own = stack != nullptr && IsLocalPlayers(stack->GetOwnerId());
  m_summon = CastToSummon(LeaderType(stack, context.objectMap)) != nullptr;
  m_leaderType = LeaderTypeId(stack, context.objectMap);
}

void CKelIsoDying::Play()
{
  SaveAndStopScrolling();
  m_pictureDone = false;
  m_soundDone = false;
  const SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  C2DImage* picture = IsAnimationOn() && images
                          ? images->CreateImage(m_summon ? "AUNN7788" : "AUNN7778", false, 0, this)
                          : nullptr;
  if (picture != nullptr && Engine()->AddAnimation(IsoCell(m_cell), LIsoLayer::STACK_DEATH, picture, 0, 0))
    m_picture = picture;
  else
  {
    // Not placed (none made, or the engine does not animate): it will never
    // report its end, so it has ended now.
    delete picture;
    // Set before the killed sound starts, so that OnSoundEnd finds the picture settled whenever it
    // comes.
    m_pictureDone = true;
  }
  // The effect has no end handler, so the animation does not wait for it.
  Sounds().PlayEffect(m_summon ? SoundEffect::kSummonDeath : SoundEffect::kDeath, nullptr);
  Sounds().PlayLeaderKilled(m_leaderType, EndHandler(this, &CKelIsoDying::OnSoundEnd));
}

void CKelIsoDying::OnAnimFrame(C2DImage* image, int frame)
{
  // The command gets the frame first, while the stack's pictures are still in place at the removal
  // frame.
  PassFrame(image, frame);
  if (image == m_picture && frame == m_removalFrame)
    RemoveStackPictures();
}

void CKelIsoDying::RemoveStackPictures()
{
  // The death clip lies on its own layer, STACK_DEATH, and plays on after these are gone.
  CIsoEngine* engine = Engine();
  const SIsoCell cell = IsoCell(m_cell);
  engine->RemoveImage(cell, LIsoLayer::SYM_INVISIBLE);
  engine->RemoveImage(cell, LIsoLayer::STACKS);
  engine->RemoveImage(cell, LIsoLayer::STACKS_SHADOW);
  // The selection mark is taken off for the local player's stacks alone.
  if (m_own)
    engine->RemoveImage(cell, LIsoLayer::SYM_STACK_SEL);
}

void CKelIsoDying::OnAnimEnd(C2DImage* image)
{
  if (image == nullptr || image != m_picture)
    return;
  // Forgetting the picture makes a second end report a no-op.
  m_picture = nullptr;
  Engine()->RemoveImage(IsoCell(m_cell), LIsoLayer::STACK_DEATH);
  m_pictureDone = true;
  CheckEnd();
}

void CKelIsoDying::OnSoundEnd(int)
{
  m_soundDone = true;
  CheckEnd();
}

void CKelIsoDying::CheckEnd()
{
  if (m_pictureDone && m_soundDone)
    EndAnimation();
}
