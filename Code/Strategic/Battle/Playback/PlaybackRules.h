#pragma once

#include "Base/CKelmoraID.h"

#include <string>
#include <utility>
#include <vector>

class LAttackClass;

// The rules of a result's playback that need no screen: what each hit of
// an attack shows, and how often the hit sounds play.
namespace PlaybackRules
{
enum class Kind
{
  Damage,
  Drain,
  Paralyze,
  Petrify,
  Heal,
  Fear,
  BoostDamage,
  Other,
};

// Face display modes.
constexpr int kFaceNormal = 0;
constexpr int kFaceHit = 2;
constexpr int kFaceMissed = 3;
constexpr int kFaceResisted = 4;
constexpr int kFaceHealed = 5;
constexpr int kFaceBoosted = 6;
constexpr int kFaceParalysed = 7;
constexpr int kFacePetrified = 8;
constexpr int kFaceDrained = 9;
constexpr int kFaceDead = 10;
constexpr int kFacePromoted = 11;
constexpr int kFaceWaiting = 12;
// Animation steps of a timed face effect.
constexpr int kFaceSteps = 17;
// The longest effect text.
constexpr std::size_t kMaxEffectText = 255;

Kind KindOf(const LAttackClass* attackClass);

// What one result entry shows on its target.
struct EntryLook
{
  // The text id and the value of its first "%DAMAGE%" (empty: none).
  const char* textId = "";
  std::string damage;
  int faceMode = kFaceNormal;
  // The face effect ends after kFaceSteps steps.
  bool timed = true;
};
EntryLook LookOf(bool resisted, bool wardOnce, bool missed, Kind kind, int value);
// The first occurrence of the placeholder replaced; cut to 255 characters.
std::string FillText(const std::string& pattern, const char* placeholder, const std::string& value);
// The change of the target's hit points by a hit.
int HitPointChange(Kind kind, int value);
// The graded tint series of a hit; -1 when the hit shows none.
int TintSeriesOf(Kind kind);
constexpr int kHealTint = 2;
constexpr int kUpgradeTint = 3;
constexpr int kStoneTint = 6;
constexpr int kDamageTint = 0;

// How often each struck unit type's hit sound plays (once for one unit,
// twice for more; none for a heal) and how often the attacker's
// individual-spell sound plays (the plays of all types, heals counted,
// at most 2).
struct HitSounds
{
  std::vector<std::pair<CKelmoraID, int>> hits;
  int individual = 0;
};
HitSounds PlanHitSounds(const std::vector<CKelmoraID>& struckTypes, bool heal);

// What the acting unit's face says when the player is asked to act and it
// may strike no one (a fighter of the back row behind its own front row):
// null when it has a target or only heals, whose lack needs no word.
const char* NoTargetHintId(bool heal, bool hasTargets);
// What the battle's end says over the field: victory or defeat for the
// player at this machine when one side is his, else which side won.
const char* BattleEndTextId(bool attackerWon, bool localAttacks, bool localDefends);
}
