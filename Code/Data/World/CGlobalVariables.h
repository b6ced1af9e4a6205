/*
 * Declares a holder of rule constants that hides its storage behind an owned block and offers one
 * getter per value or numbered run. Call Load before relying on the values; it may replace the
 * block, which ends the life of references handed out earlier.
 */
#pragma once

#include <cstdint>

#include "Base/Containers/OwnerPtr.h"

// Declarations are enough here, as these types appear only as references and pointers; a user of
// the values must include their headers.
class CCurrency;
class CPercent;
class IDBenvironment;
class LDifficultyLevel;

// The tuning constants of the rules, read once from the one row of "GVars.dbf".
class CGlobalVariables
{
public:
  CGlobalVariables();
  CGlobalVariables(const CGlobalVariables&) = delete;
  CGlobalVariables& operator=(const CGlobalVariables&) = delete;
  ~CGlobalVariables();

  // Reads and checks the first visible row; throws KyDbException.
  void Load(const char* folder, IDBenvironment* environment);

  // Takes 1..6 and gives 0 for any other number.
  int32_t GetMorale(int n) const;
  const CPercent& GetWeaponMaster() const;
  int32_t GetBattleInitiative() const;
  int32_t GetBattleDamage() const;
  int32_t GetBattleRound() const;
  // Takes 1..3 and gives null for any other number.
  const CPercent* GetBattleBoost(int n) const;
  const CPercent& GetSpyDiscovery() const;
  const CPercent& GetPoisonStack() const;
  const CPercent& GetPoisonCity() const;
  int32_t GetBribe() const;
  const CPercent& GetStealRace() const;
  int32_t GetStealNeutral() const;
  const CPercent& GetSellRatio() const;
  int32_t GetTCapital() const;
  // Takes 1..5, otherwise 0; GetProtection follows the same rule.
  int32_t GetTCity(int n) const;
  int32_t GetTCapture() const;
  const CCurrency& GetRodCost() const;
  int32_t GetRodRange() const;
  int32_t GetCrystalProduction() const;
  const CPercent& GetConstUrgency() const;
  const CPercent& GetRegenRuin() const;
  const CPercent& GetRegenLordWar() const;
  int32_t GetDiplomacyWar() const;
  int32_t GetDiplomacyNeutral() const;
  int32_t GetDiplomacyGold() const;
  int32_t GetDiplomacyMakeAlly() const;
  int32_t GetDiplomacyAttackStack() const;
  int32_t GetDiplomacyAttackFort() const;
  int32_t GetDiplomacyAttackPeace() const;
  int32_t GetDiplomacyRod() const;
  int32_t GetDiplomacyBreakAlly() const;
  int32_t GetDiplomacyRefuseAlly() const;
  int32_t GetDiplomacyNoble() const;
  int32_t GetProtection(int n) const;
  int32_t GetProtectionCapital() const;
  // Gives 0 for a difficulty without an index, whereas GetIncome then answers with its last entry.
  int32_t GetBonus(const LDifficultyLevel& difficulty) const;
  const CPercent* GetIncome(const LDifficultyLevel& difficulty) const;

private:
  // Defined in the source file, so new constants can be stored without changing the layout of this
  // class.
  struct Block;
  OwnerPtr<Block> m_block;
};
