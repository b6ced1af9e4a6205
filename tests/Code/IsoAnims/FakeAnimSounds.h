#pragma once

#include "IsoAnims/Sounds/IAnimSounds.h"

#include <map>
#include <string>
#include <vector>

namespace animtest
{
// The log line of an effect: "effect " and the effect's sound name.
std::string EffectLine(SoundEffect effect);

// Sounds that play nothing: each call is written to the log ("effect SBATTLE",
// "move", "dead move", "ack", "dead ack", "killed", "spell", "spell effect",
// "hit", "stop 3"). While on, a sound plays under a new id and its handler
// waits for End; while off, nothing plays and a handler hears 0 at once.
class CFakeAnimSounds : public IAnimSounds
{
public:
  ~CFakeAnimSounds() override;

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
  void LoadBattleSounds() override { ++battleLoads; }
  void UnloadBattleSounds() override { --battleLoads; }

  // Ends the sound: its handler hears its id. False when it is not waiting.
  bool End(int playId);
  // Ends every waiting sound, oldest first.
  void EndAll();
  // The ids of the sounds whose handlers wait.
  std::vector<int> Waiting() const;
  // How many log lines are the text.
  int Count(const std::string& line) const;

  bool on = true;
  std::vector<std::string> log;
  int battleLoads = 0;

private:
  int Play(const std::string& line, CSSEndOfSampleHandler* handler);

  int m_nextId = 1;
  std::map<int, CSSEndOfSampleHandler*> m_waiting;
};
}
