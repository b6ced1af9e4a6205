/*
 * Plays a spell's clip and sound and, when asked, a second phase with its own clip and sounds. Two
 * counters, m_pictures and m_sounds, hold what is still running; ends lower them and lead to
 * Check, which starts a second phase still due or ends the animation when both are zero.
 * OnAnimFrame can start the second phase earlier, at the trigger frame.
 */
#include "IsoAnims/Kinds/CKelIsoAnimSpell.h"

#include "Data/Enums/Enumerations.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoAnim.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/SpellImg.h"
#include "IsoAnims/Base/LeaderFacts.h"
#include "IsoAnims/Sounds/IAnimSounds.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/SpellChecks.h"

CKelIsoAnimSpell::CKelIsoAnimSpell(const SAnimContext& context, const CKelmoraID& spellId,
                                   const MapPosition& target, bool secondPhase, IIsoAnimNotify* notify)
    : CKelAnim(context, notify), m_spell(spellId), m_target(target), m_secondPhase(secondPhase)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  m_attack = spell != nullptr && spell->GetCategory() == LSpellCategory::L_ATTACK;
  const SmartPtr<ImgData> tables = ImgData::Get();
  // Without the tables the trigger is -1, which rules the second phase out even when it was asked
  // for.
  m_triggerFrame = tables ? tables->GetSpells().GetTriggerFrame(spellId) : -1;
  m_fogged = IsFogged(target);
  Sounds().LoadBattleSounds();
}

CKelIsoAnimSpell::~CKelIsoAnimSpell()
{
  // Pairs with the load in the constructor, so the battle sounds stay loaded through both phases.
  Sounds().UnloadBattleSounds();
}

C2DImage* CKelIsoAnimSpell::PlaceClip(const char* name, const CIsoLayer& layer)
{
  const SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  if (!IsAnimationOn() || !images || name == nullptr || *name == 0)
    return nullptr;
  C2DImage* clip = images->CreateAnimation(name, this);
  if (clip != nullptr && Engine()->AddAnimation(IsoCell(m_target), layer, clip, 0, 0))
    return clip;
  // Reached when no clip was made or the engine refused it; a placed clip is not deleted here.
  delete clip;
  return nullptr;
}

void CKelIsoAnimSpell::Play()
{
  SaveAndStopScrolling();
  // Both counts go up before anything starts: a clip not placed then leaves 0 pictures and 1
  // sound, and Check keeps waiting for the sound.
  ++m_sounds;
  ++m_pictures;
  const SmartPtr<ImgData> tables = ImgData::Get();
  // The layer is kept because OnAnimEnd must remove the clip from the same one.
  m_firstLayer = tables ? &tables->GetSpells().GetLayer(m_spell) : &LIsoLayer::SPELLS_TOP;
  m_first = PlaceClip(tables ? tables->GetSpells().GetAnimName(m_spell) : "", *m_firstLayer);
  if (m_first == nullptr)
    PictureEnded();
  Sounds().PlaySpell(m_spell, EndHandler(this, &CKelIsoAnimSpell::OnSoundEnd));
}

void CKelIsoAnimSpell::OnAnimFrame(C2DImage* image, int frame)
{
  if (image == m_first && IsSecondPhaseDue() && m_triggerFrame == frame)
    StartSecondPhase();
  PassFrame(image, frame);
}

void CKelIsoAnimSpell::StartSecondPhase()
{
  // Cleared first so that the phase is no longer due: Check, reached from PictureEnded below,
  // would otherwise start it again. At the trigger frame, with the first clip and sound still
  // running, the counts go from 1 and 1 to 2 and 2, or 2 and 3 with a hit sound.
  m_triggerFrame = -1;
  m_secondStarted = true;
  ++m_sounds;
  ++m_pictures;
  if (m_attack)
    PlayHitSound();
  Sounds().PlaySpellEffect(m_spell, EndHandler(this, &CKelIsoAnimSpell::OnSoundEnd));
  const SmartPtr<ImgData> tables = ImgData::Get();
  m_second = PlaceClip(tables ? tables->GetSpells().GetEffectName(m_spell) : "", LIsoLayer::SPELL_EFFECT);
  if (m_second == nullptr)
    PictureEnded();
}

void CKelIsoAnimSpell::PlayHitSound()
{
  const CKelmoraPlan* plan = GetKelmoraPlan(ObjectMap());
  const CKelmoraID* stackId = plan != nullptr ? plan->FindObjectAt(m_target, CKelStack::kIdType) : nullptr;
  const CKelStack* stack = FindObjectAs<CKelStack>(ObjectMap(), stackId);
  // With no stack on the target cell there is no hit sound, and the count stays as it was.
  if (stack == nullptr)
    return;
  ++m_sounds;
  Sounds().PlayHit(LeaderTypeId(stack, ObjectMap()), EndHandler(this, &CKelIsoAnimSpell::OnSoundEnd));
}

void CKelIsoAnimSpell::OnAnimEnd(C2DImage* image)
{
  if (image == nullptr)
    return;
  if (image == m_first)
  {
    m_first = nullptr;
    Engine()->RemoveImage(IsoCell(m_target), *m_firstLayer);
  }
  else if (image == m_second)
  {
    m_second = nullptr;
    Engine()->RemoveImage(IsoCell(m_target), LIsoLayer::SPELL_EFFECT);
  }
  else
    return;
  PictureEnded();
}

void CKelIsoAnimSpell::PictureEnded()
{
  --m_pictures;
  Check();
}

void CKelIsoAnimSpell::OnSoundEnd(int)
{
  --m_sounds;
  Check();
}

void CKelIsoAnimSpell::Check()
{
  // While the second phase is due the counts started at 1 and 1 and have only gone down, one at a
  // time, so they are equal here only at 0 and 0.
  if (m_pictures == m_sounds && IsSecondPhaseDue())
  {
    // The second phase settles its own counts (a picture not placed checks
    // again).
    StartSecondPhase();
    return;
  }
  if (m_pictures == 0 && m_sounds == 0)
    EndAnimation();
}
