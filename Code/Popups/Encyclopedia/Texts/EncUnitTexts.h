#pragma once

#include "Base/Strings/ky_string.h"

class IAttack;
class IUsSoldier;
class IUsStackLeader;

// The texts of a unit's encyclopedia page, built from the interface text
// table out of two views of the unit: the current one (through its
// modifiers) and the base one (its type as the game data has it). Each
// writes into the caller's string and answers it.

// Nothing for 0; else the sign's opening text, the absolute difference in
// its "%NUMBER%" and the closing text, appended.
ky_string& AppendBonusText(int delta, ky_string& text);

// The unit's own figures beside its type's.
struct EncUnitFigures
{
  int hitPoints = 0;
  int experience = 0;
  // The unit may not rise further: its experience is not shown.
  bool upgradeBlocked = false;
  // The movement shown (a unit type that leads stacks); below 0 none.
  int movement = -1;
};

// Level, hit points, armour with its bonus, experience, leadership,
// movement, immunities and wards.
ky_string& EncUnitStatsText(const IUsSoldier& current, const IUsSoldier& base, const IUsStackLeader* leader,
                            const EncUnitFigures& figures, ky_string& out);
// The places a leader leads beside itself; empty for a soldier.
ky_string& EncLeadershipText(const IUsStackLeader* leader, ky_string& out);

// The battle boost level of the page flags (0x08, 0x10, 0x20 give 1, 2, 3;
// the first found wins), else 0.
int EncBoostLevel(int flags);
// The cap of the damage shown.
constexpr int kEncDamageCap = 250;
// The attack line: effect, name, chance to hit with its bonus, damage (or
// the damage boost of a boosting attack, classBoostPercent) with the bonus
// of the modifiers and of the battle boost flagBoostPercent, source,
// initiative with its bonus, reach and targets.
ky_string& EncAttackText(const IAttack& current, const IAttack& base, int flagBoostPercent,
                         int classBoostPercent, ky_string& out);
// The hint of a soldier waiting for one of the named buildings.
ky_string& EncUpgradeHintText(const char* buildingNames, ky_string& out);
