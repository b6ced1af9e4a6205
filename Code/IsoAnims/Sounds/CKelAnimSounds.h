#pragma once

#include "IsoAnims/Sounds/IAnimSounds.h"

// The animations' sounds through the game's sound players (KelSound for the
// effects and the names of the image tables, BattleSounds for hits). A
// player that does not exist plays nothing, and a handler then hears 0 at
// once.
class CKelAnimSounds : public IAnimSounds
{
public:
  // The one instance the animations use when their context names none.
  static CKelAnimSounds& Instance();

  int PlayEffect(SoundEffect effect, CSSEndOfSampleHandler* handler) override;
  int PlayLeaderMove(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler) override;
  int PlayDeadLeaderMove(const LRaceCategory* race, CSSEndOfSampleHandler* handler) override;
  int PlayLeaderMoveAck(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler) override;
  int PlayDeadLeaderMoveAck(const LRaceCategory* race, CSSEndOfSampleHandler* handler) override;
  int PlayLeaderKilled(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler) override;
  int PlaySpell(const CKelmoraID& spell, CSSEndOfSampleHandler* handler) override;
  int PlaySpellEffect(const CKelmoraID& spell, CSSEndOfSampleHandler* handler) override;
  int PlayHit(const CKelmoraID& unitType, CSSEndOfSampleHandler* handler) override;
  void Stop(int playId) override;
  void LoadBattleSounds() override;
  void UnloadBattleSounds() override;
};
