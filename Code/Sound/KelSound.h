#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Sound/SoundEffect.h"

class CKelmoraID;
class CLogFile;
class LRaceCategory;
class CSSEndOfSampleHandler;
class CSoundHolder;
class CWdbIndex;

// The sound effects of the strategic game, from one sound bank, by their
// entry in the effect table or by name. A caller's end handler always hears
// back: later with the play id, or at once with 0 when nothing plays.
class KelSound
{
public:
  static constexpr int kEffectCount = 43;
  static const char* const kEffectNames[kEffectCount];
  // The cache budget of Trim.
  static constexpr int kCacheBudget = 1048576;

  // False when the player exists, there is no error sink or the bank does
  // not open.
  static bool Create(const char* bankFile, CLogFile* errorSink);
  static SmartPtr<KelSound> Get();
  // Drops the process's pointer (program exit).
  static void Destroy();

  ~KelSound();
  KelSound(const KelSound&) = delete;
  KelSound& operator=(const KelSound&) = delete;

  // An effect outside the table plays nothing.
  int PlaySound(SoundEffect effect, CSSEndOfSampleHandler* handler);
  int PlayByName(const char* name, CSSEndOfSampleHandler* handler);
  int PlayLooped(SoundEffect effect);
  int PlayLoopedByName(const char* name);
  void StopSound(int playId);
  void Trim();

  // The sounds the image tables name: a leader's by its unit type, a stack
  // whose leader fell by the race of its owner, a spell's by the spell. A
  // name the tables lack (or tables not loaded) plays nothing.
  int PlayLeaderAck(const CKelmoraID& leaderType);
  int PlayDeadLeaderAck(const LRaceCategory& race);
  int PlayLeaderIdle(const CKelmoraID& leaderType);
  int PlayDeadLeaderIdle(const LRaceCategory& race);
  int PlayLeaderMove(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler);
  int PlayDeadLeaderMove(const LRaceCategory& race, CSSEndOfSampleHandler* handler);
  int PlayLeaderMoveAck(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler);
  int PlayDeadLeaderMoveAck(const LRaceCategory& race, CSSEndOfSampleHandler* handler);
  int PlayLeaderKilled(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler);
  int PlaySpellSound(const CKelmoraID& spell, CSSEndOfSampleHandler* handler);
  int PlaySpellEffectSound(const CKelmoraID& spell, CSSEndOfSampleHandler* handler);

  // The sound name of an effect; empty outside the table.
  static const char* EffectName(SoundEffect effect);

private:
  KelSound(const SmartPtr<CWdbIndex>& bank, CLogFile* errorSink);

  SmartPtr<CWdbIndex> m_bank;
  SmartPtr<CSoundHolder> m_holder;
  CLogFile* m_errors = nullptr;
};
