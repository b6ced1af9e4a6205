#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Session/UnitUpgrade.h"
#include "Network2/BattleResultRecord.h"
#include "Strategic/Battle/Playback/CBatFinish.h"
#include "Strategic/Battle/Playback/PlaybackRules.h"

#include <memory>
#include <utility>
#include <vector>

class CAnimate;
class CBatViewer;
class CBattleState;
class CMoveHandler;
class CSmackAnim;

// How the battle screen plays one result: the acting unit's clip, the
// spell over the target side, the hits with their texts, faces, tints,
// recoils and sounds, deaths, the end of the battle with its experience
// texts and upgrades; and when the result is finished, so that the battle
// task may hand on the next one.
class CBatPlayback
{
public:
  explicit CBatPlayback(CBatViewer& screen);
  ~CBatPlayback();
  CBatPlayback(const CBatPlayback&) = delete;
  CBatPlayback& operator=(const CBatPlayback&) = delete;

  void Show(const CBattleState& state, const BattleResultRecord& result, const CKelmoraID* winner,
            const UnitUpgradeList& upgrades);
  // One idle pass.
  bool Idle();
  // The unit's attack kind; fear counts as paralysis against a group that
  // cannot flee (the target group is that of the other side).
  PlaybackRules::Kind AttackKindOf(const CKelmoraID& unit, bool targetAttacker) const;
  const CBatFinish& GetFinish() const { return m_finish; }
  std::size_t GetDeathQueueSize() const { return m_deaths.size(); }
  // The sounds played so far, by name, in order.
  const std::vector<std::string>& GetPlayedSounds() const { return m_played; }
  // The hit sounds of the last attack or surrender, by struck unit type
  // (whether or not the type has a sound to play).
  const PlaybackRules::HitSounds& GetLastHitSounds() const { return m_lastHits; }

private:
  void PlayAttack();
  void OnAttackReaction();
  void OnSpellReaction();
  void ApplyEntries();
  void ApplyEntry(const BattleResultEntry& entry, std::vector<CKelmoraID>& struck,
                  std::vector<CSmackAnim*>& paralysis, std::vector<CSmackAnim*>& petrification);
  void FreezeUnit(bool attacker, int position, bool petrify, std::vector<CSmackAnim*>& clips);
  void DrainBack(int sum);
  void PlayHitSounds(const std::vector<CKelmoraID>& struck);
  void PlaySkip();
  void PlayLeave();
  void PlayThaw(bool petrification);
  void PlaySurrender();
  void TurnAway(bool attacker, int position);
  void StartFaceEffect(bool attacker, int position, int mode);
  void Recoil(bool attacker, int position);
  void Tint(bool attacker, int position, int series);
  void PlaceDirectors(int firstDepth, const std::vector<CSmackAnim*>& clips);
  void QueueDeath(bool attacker, int position);
  void ProcessDeaths();
  void EndOfResult();
  void ShowExperience();
  void StartUpgrades();
  void PlaySound(const std::string& name);

  // Handlers.
  void OnAttackEnd(int depth, const CKelmoraID* unit);
  void OnClearDepth(int depth, const CKelmoraID* unit);
  void OnFreezeEnd(int depth, const CKelmoraID* unit);
  void OnThawEnd(int depth, const CKelmoraID* unit);
  void OnUpgradeAnimEnd(int depth, const CKelmoraID* unit);
  void OnFaceEffectEnd(CAnimate* face);
  void OnTintEnd(bool attacker, int position, const CKelmoraID* unit);
  void OnRecoilEnd(bool attacker, int position, const CKelmoraID* unit);
  void OnUpgradeTintEnd(bool attacker, int position, const CKelmoraID* type);
  void OnEndBattle(bool attacker, int position, const CKelmoraID* unit);
  void OnSkipTimer();

  CBatViewer& m_screen;
  BattleResultRecord m_result;
  PlaybackRules::Kind m_kind = PlaybackRules::Kind::Other;
  bool m_actingAttacker = false;
  int m_actingPosition = 0;
  bool m_targetAttacker = false;
  CBatFinish m_finish;
  std::vector<std::pair<bool, int>> m_deaths;
  UnitUpgradeList m_upgrades;
  std::unique_ptr<CMoveHandler> m_endBattle;
  int m_upgradesRunning = 0;
  bool m_upgradeDone = false;
  int m_skipTimer = 0;
  std::vector<std::string> m_played;
  PlaybackRules::HitSounds m_lastHits;
};
