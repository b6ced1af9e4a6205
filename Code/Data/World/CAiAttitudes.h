#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Data/Modifiers/CPercent.h"

#include <cstdint>

class CDBTable;
class CGlobalData;
class LAttitudesCategory;
class LDifficultyLevel;

// The budget shares of a computer player, in the order of the columns B_*.
enum class AiBudget
{
  Units,         // B_UNITS
  Leaders,       // B_LEADERS
  Capital,       // B_CAP
  Cities,        // B_CITIES
  SpellResearch, // B_SPELL_R
  SpellCast,     // B_SPELL_C
  Isolated,      // B_ISO
  Count
};

// The interest weights of a computer player, in the order of the columns I_*.
enum class AiInterest
{
  Cities,          // I_CITIES
  PlayerCities,    // I_P_CITIES
  Stacks,          // I_STACKS
  Bags,            // I_BAGS
  Ruins,           // I_RUINS
  Towers,          // I_TOWERS
  Merchants,       // I_MERCHANT
  HireUnits,       // I_H_UNITS
  HireMercenaries, // I_H_MERCS
  Heal,            // I_HEAL
  NeutralCities,   // I_N_CITIES
  NeutralStacks,   // I_N_STACK
  PlaceRod,        // I_P_ROD
  AttackRod,       // I_A_ROD
  Trainers,        // I_TRAINER
  ObjectiveShare,  // I_OBJ_M
  Count
};

// The behaviour of one category of computer player: one row of "GAI.dbf".
class CAiAttitudes
{
public:
  // Reads the current row; throws KyDbException.
  CAiAttitudes(CDBTable& row, const CGlobalData& registry);
  CAiAttitudes(const CAiAttitudes&) = delete;
  CAiAttitudes& operator=(const CAiAttitudes&) = delete;
  virtual ~CAiAttitudes();

  const LAttitudesCategory& GetCategory() const;
  const char* GetName() const;
  const char* GetDescription() const;

  CPercent GetBudget(AiBudget budget) const;
  // Any value; ObjectiveShare is a percentage (see GetObjectiveShare).
  int32_t GetInterest(AiInterest interest) const;
  // I_OBJ_M as a percentage, not checked against -100..100.
  CPercent GetObjectiveShare() const;

  int32_t GetLMin() const;
  int32_t GetLMax() const;
  int32_t GetTMin() const;
  int32_t GetTMax() const;
  int32_t GetRMin() const;
  int32_t GetRMax() const;

  // The share of its turn's income a player of that difficulty receives
  // once more when its turn begins; 0 for any other difficulty.
  int32_t GetIncomeBonus(const LDifficultyLevel& difficulty) const;
  // The share of the experience for their next level that its units gain
  // when its turn begins; 0 for any other difficulty.
  int32_t GetExperienceBonus(const LDifficultyLevel& difficulty) const;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};
