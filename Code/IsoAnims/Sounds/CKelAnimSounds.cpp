/*
 * Passes the animations' sound requests on to the game's players: hits go to BattleSounds, the
 * other sounds to KelSound. The players are fetched anew on each call and not kept, so a player
 * may appear or vanish between two calls. WithKelSound holds the shared check for a missing effect
 * player, while PlayHit makes the same check for the battle player.
 */
#include "IsoAnims/Sounds/CKelAnimSounds.h"

#include "Base/CKelmoraID.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/UnitImg.h"
#include "Sound/BattleSounds.h"
#include "Sound/EffectSounds.h"
#include "Sound/KelSound.h"

#include <string>

namespace
{
// The effect player's answer, or the handler told 0 when there is none.
template <class Call> int WithKelSound(CSSEndOfSampleHandler* handler, Call&& call)
{
  const SmartPtr<KelSound> sounds = KelSound::Get();
  if (!sounds)
  {
    // With no player to take the handler over, it has to be answered here, or whoever waits for
    // the end of the sound would hear nothing.
    EffectSounds::AnswerNothing(handler);
    return 0;
  }
  return call(*sounds);
}
}

CKelAnimSounds& CKelAnimSounds::Instance()
{
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static CKelAnimSounds sounds;
  return sounds;
}

int CKelAnimSounds::PlayEffect(SoundEffect effect, CSSEndOfSampleHandler* handler)
{
  // The lambda may capture by reference because WithKelSound runs it before returning and does not
  // store it.
  return WithKelSound(handler, [&](KelSound& s) { return s.PlaySound(effect, handler); });
}

int CKelAnimSounds::PlayLeaderMove(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler)
{
  return WithKelSound(handler, [&](KelSound& s) { return s.PlayLeaderMove(leaderType, handler); });
}

int CKelAnimSounds::PlayDeadLeaderMove(const LRaceCategory* race, CSSEndOfSampleHandler* handler)
{
  // The player takes the race by reference, so null is caught before it is dereferenced. The call
  // still goes through the player by name, which hands the handler over like any other request.
  if (race == nullptr)
    return WithKelSound(handler, [&](KelSound& s) { return s.PlayByName("", handler); });
  return WithKelSound(handler, [&](KelSound& s) { return s.PlayDeadLeaderMove(*race, handler); });
}

int CKelAnimSounds::PlayLeaderMoveAck(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler)
{
  return WithKelSound(handler, [&](KelSound& s) { return s.PlayLeaderMoveAck(leaderType, handler); });
}

int CKelAnimSounds::PlayDeadLeaderMoveAck(const LRaceCategory* race, CSSEndOfSampleHandler* handler)
{
  // Null is caught for the same reason as in PlayDeadLeaderMove.
  if (race == nullptr)
    return WithKelSound(handler, [&](KelSound& s) { return s.PlayByName("", handler); });
  return WithKelSound(handler, [&](KelSound& s) { return s.PlayDeadLeaderMoveAck(*race, handler); });
}

int CKelAnimSounds::PlayLeaderKilled(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler)
{
  return WithKelSound(handler, [&](KelSound& s) { return s.PlayLeaderKilled(leaderType, handler); });
}

int CKelAnimSounds::PlaySpell(const CKelmoraID& spell, CSSEndOfSampleHandler* handler)
{
  return WithKelSound(handler, [&](KelSound& s) { return s.PlaySpellSound(spell, handler); });
}

int CKelAnimSounds::PlaySpellEffect(const CKelmoraID& spell, CSSEndOfSampleHandler* handler)
{
  return WithKelSound(handler, [&](KelSound& s) { return s.PlaySpellEffectSound(spell, handler); });
}

int CKelAnimSounds::PlayHit(const CKelmoraID& unitType, CSSEndOfSampleHandler* handler)
{
  const SmartPtr<BattleSounds> sounds = BattleSounds::Get();
  const SmartPtr<ImgData> tables = ImgData::Get();
  // Without image tables the name falls back to an empty one. The battle player is still asked, so
  // the handler takes the same path as for a named sound.
  const char* name = tables ? tables->GetUnits().GetBaseName(unitType, false, true) : "";
  if (!sounds)
  {
    EffectSounds::AnswerNothing(handler);
    return 0;
  }
  // The battle player answers only whether the sound plays.
  return sounds->PlaySound(name, handler) ? 1 : 0;
}

// Reaches the effect player only. The 1 that PlayHit returns means "playing" and is not a play id,
// so it must not be passed here.
void CKelAnimSounds::Stop(int playId)
{
  const SmartPtr<KelSound> sounds = KelSound::Get();
  if (sounds)
    sounds->StopSound(playId);
}

void CKelAnimSounds::LoadBattleSounds()
{
  // With no battle player the load is skipped silently, and so is the unload.
  const SmartPtr<BattleSounds> sounds = BattleSounds::Get();
  if (sounds)
    sounds->Load();
}

void CKelAnimSounds::UnloadBattleSounds()
{
  const SmartPtr<BattleSounds> sounds = BattleSounds::Get();
  if (sounds)
    sounds->Unload();
}
