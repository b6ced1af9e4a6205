#pragma once

#include "Sound/SoundEffect.h"

class CKelmoraID;
class CSSEndOfSampleHandler;
class LRaceCategory;

// The sounds the map animations play. Every call that takes an end handler
// hands it over: the handler hears the play id when the sound ends, or 0 at
// once when nothing plays (and is deleted after either). The calls answer
// the play id, 0 when nothing plays.
class IAnimSounds
{
public:
  virtual ~IAnimSounds() = default;
  // An effect by its index in the effect table.
  virtual int PlayEffect(SoundEffect effect, CSSEndOfSampleHandler* handler) = 0;
  virtual int PlayLeaderMove(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler) = 0;
  // A race of null plays nothing.
  virtual int PlayDeadLeaderMove(const LRaceCategory* race, CSSEndOfSampleHandler* handler) = 0;
  virtual int PlayLeaderMoveAck(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler) = 0;
  virtual int PlayDeadLeaderMoveAck(const LRaceCategory* race, CSSEndOfSampleHandler* handler) = 0;
  virtual int PlayLeaderKilled(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler) = 0;
  virtual int PlaySpell(const CKelmoraID& spell, CSSEndOfSampleHandler* handler) = 0;
  virtual int PlaySpellEffect(const CKelmoraID& spell, CSSEndOfSampleHandler* handler) = 0;
  // The hit sound of a unit type, from the battle sounds.
  virtual int PlayHit(const CKelmoraID& unitType, CSSEndOfSampleHandler* handler) = 0;
  virtual void Stop(int playId) = 0;
  // The battle sounds' cache, held from the first load to the matching
  // unload.
  virtual void LoadBattleSounds() = 0;
  virtual void UnloadBattleSounds() = 0;
};
