/*
 * Holds the rule constants in one private block that Load fills from a single row. Load reads into
 * a fresh block, checks each column as it is read and then the protection values against each
 * other, and only at the end replaces the old block. The getters read whichever block is current,
 * and before the first Load that is the initial one from the constructor. Numbered values are
 * asked for from 1 and stored from 0.
 */
#include "Data/World/CGlobalVariables.h"

#include <cstdio>

#include "Base/CCurrency.h"
#include "Base/Database/CDBTable.h"
#include "Data/Enums/DifficultyLevels.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Modifiers/CPercent.h"

// Block indexes 0..59 in the order of the data description; the currency
// takes the three words 27..29.
struct CGlobalVariables::Block
{
  int32_t morale[6] = {};
  CPercent weaponMaster;
  int32_t batInit = 0;
  int32_t batDamage = 0;
  int32_t batRound = 0;
  CPercent batBoost[3];
  CPercent spyDiscover;
  CPercent poisonStack;
  CPercent poisonCity;
  int32_t bribe = 0;
  CPercent stealRace;
  int32_t stealNeutral = 0;
  CPercent sellRatio;
  int32_t tCapital = 0;
  int32_t tCity[5] = {};
  int32_t tCapture = 0;
  CCurrency rodCost;
  int32_t rodRange = 0;
  int32_t crystalProduction = 0;
  CPercent constUrgency;
  CPercent regenRuin;
  CPercent regenLordWar;
  int32_t dWar = 0;
  int32_t dNeutral = 0;
  int32_t dGold = 0;
  int32_t dMakeAlly = 0;
  int32_t dAttackStack = 0;
  int32_t dAttackFort = 0;
  int32_t dAttackPeace = 0;
  int32_t dRod = 0;
  int32_t dBreakAlly = 0;
  int32_t dRefuseAlly = 0;
  int32_t dNoble = 0;
  int32_t protection[5] = {};
  int32_t protectionCapital = 0;
  int32_t bonus[4] = {};
  CPercent income[4];
};

namespace
{
// These bounds span the whole 32-bit range, so a column read with both is limited by its type
// alone.
constexpr int32_t kAny = INT32_MIN;
constexpr int32_t kAll = INT32_MAX;

// Writes into the caller's buffer and returns it, so the name can be built inside the call that
// uses it; it lasts until the buffer is written again.
const char* Numbered(char* buffer, size_t size, const char* prefix, int n)
{
  std::snprintf(buffer, size, "%s%d", prefix, n);
  return buffer;
}

// Adds a lower bound of zero to the percent reader: a regeneration of 0 passes, one of -1 throws.
void ReadRegeneration(CPercent& out, CDBTable& table, const char* field)
{
  ReadPercentField(out, table, field);
  if (out.Get() < 0)
  {
    ThrowDbFormatted("DB Error: Field 'f'. Table '%s'", DbTableName(table));
  }
}

// Reads the numbered run prefix1..prefixN with one reader.
template <class T, class Reader> void ReadRun(T* values, int count, const char* prefix, Reader read)
{
  // One buffer serves the whole run, so a reader must be done with the name before it returns.
  char name[32];
  for (int n = 1; n <= count; ++n)
  {
    // The column number starts at 1 and the array at 0: for "MORALE_" with a count of 6,
    // "MORALE_1" goes to values[0] and "MORALE_6" to values[5].
    read(values[n - 1], Numbered(name, sizeof name, prefix, n));
  }
}
}

CGlobalVariables::CGlobalVariables() : m_block(new Block)
{
  // The currency is cleared explicitly here and in Load, while the integers of the block start at
  // zero through their own initializers.
  m_block->rodCost.Clear();
}

CGlobalVariables::~CGlobalVariables() = default;

void CGlobalVariables::Load(const char* folder, IDBenvironment* environment)
{
  // Everything goes into a new block first. If any read or check throws, this block is discarded
  // and the constants in use stay as they were.
  OwnerPtr<Block> fresh(new Block);
  Block& b = *fresh;
  b.rodCost.Clear();
  CDBTable t = OpenDbTable(environment, folder, "GVars.dbf", "");
  // The helpers below hold the open table by reference, which is fine as they are used only within
  // this call. They share one shape, target and column name, so that ReadRun can take any of them.
  auto integer = [&t](int32_t& out, const char* field, int32_t lowest, int32_t highest)
  { ReadIntField(out, t, field, lowest, highest); };
  auto anyInteger = [&](int32_t& out, const char* field) { integer(out, field, kAny, kAll); };
  auto percent = [&t](CPercent& out, const char* field) { ReadPercentField(out, t, field); };

  // Without a visible row the first column is the one that cannot be read.
  const char* const firstColumn = "WEAPN_MSTR";
  if (t.Eof())
  {
    ThrowDbFieldReadError(firstColumn, t);
  }
  percent(b.weaponMaster, firstColumn);
  integer(b.batInit, "BAT_INIT", 0, 100);
  integer(b.batDamage, "BAT_DAMAGE", 0, 100);
  // Starts at 1 where its two neighbours start at 0, so a zero here is refused.
  integer(b.batRound, "BAT_ROUND", 1, 100);
  percent(b.spyDiscover, "SPY_DISCOV");
  percent(b.poisonStack, "POISON_S");
  percent(b.poisonCity, "POISON_C");
  integer(b.bribe, "BRIBE", 0, 100);
  percent(b.stealRace, "STEAL_RACE");
  // Has no upper limit, unlike the bribe value above, which ends at 100.
  integer(b.stealNeutral, "STEAL_NEUT", 0, kAll);
  percent(b.sellRatio, "SELL_RATIO");
  integer(b.tCapture, "T_CAPTURE", 0, 500);
  anyInteger(b.tCapital, "T_CAPITAL");
  ReadCurrencyField(b.rodCost, t, "ROD_COST");
  anyInteger(b.rodRange, "ROD_RANGE");
  integer(b.crystalProduction, "CRYSTAL_P", 1, 150);
  percent(b.constUrgency, "CONST_URG");
  // The signs of the diplomacy values are fixed by their bounds: the columns for attacking a stack
  // or a fort, for the rod and for the noble take -100..0, the others zero or more. A value with
  // the wrong sign is refused instead of being turned round.
  integer(b.dWar, "D_WAR", 0, 100);
  integer(b.dNeutral, "D_NEUTRAL", 0, 100);
  integer(b.dGold, "D_GOLD", 0, kAll);
  integer(b.dMakeAlly, "D_MK_ALLY", 0, 100);
  integer(b.dAttackStack, "D_ATTAK_SC", -100, 0);
  integer(b.dAttackFort, "D_ATTAK_FO", -100, 0);
  integer(b.dAttackPeace, "D_ATTAK_PC", 0, 100);
  integer(b.dRod, "D_ROD", -100, 0);
  integer(b.dBreakAlly, "D_BK_ALLY", 0, 100);
  integer(b.dRefuseAlly, "D_REF_ALLY", 0, 100);
  integer(b.dNoble, "D_NOBLE", -100, 0);
  // Any integer passes here; its lower limit depends on the city values and is tested once they
  // have been read.
  anyInteger(b.protectionCapital, "PROT_CAP");
  // Runs are read by their number, so the count must agree with the array size in Block and with
  // the limit in the matching getter.
  ReadRun(b.morale, 6, "MORALE_", anyInteger);
  ReadRegeneration(b.regenRuin, t, "REGEN_RUIN");
  ReadRegeneration(b.regenLordWar, t, "REGEN_LWAR");
  ReadRun(b.batBoost, 3, "BAT_BOOST", percent);
  ReadRun(b.tCity, 5, "T_CITY", anyInteger);
  ReadRun(b.protection, 5, "PROT_", anyInteger);
  // These columns end in letters instead of numbers and so are read one by one. Their positions
  // 0..3 must follow DifficultyIndex, which GetBonus and GetIncome use to select an element.
  integer(b.bonus[0], "BONUS_E", 1, 10);
  integer(b.bonus[1], "BONUS_A", 1, 10);
  integer(b.bonus[2], "BONUS_H", 1, 10);
  integer(b.bonus[3], "BONUS_V", 1, 10);
  percent(b.income[0], "INCOME_E");
  percent(b.income[1], "INCOME_A");
  percent(b.income[2], "INCOME_H");
  percent(b.income[3], "INCOME_V");

  // Protection grows with the city: from the third level on no value may be
  // below the one before it, and the capital's not below the largest city's.
  const int32_t rising[] = {b.protection[1], b.protection[2], b.protection[3], b.protection[4],
                            b.protectionCapital};
  // Equal neighbours are allowed. The values 1, 2, 2, 3, 5 pass, while 1, 3, 2, 4, 5 throw at i =
  // 2 because 2 is below 3. PROT_1 is not in the list and may have any value.
  for (int i = 1; i < 5; ++i)
  {
    if (rising[i] < rising[i - 1])
    {
      ThrowDbFormatted("DB Error: Field %s, Table '%s'", "PROT_", DbTableName(t));
    }
  }
  // The last step, taken only after all checks have passed. It replaces the old block, so
  // references and pointers obtained from the getters before a reload must not be used after it.
  m_block = std::move(fresh);
}

namespace
{
// Indexed getters answer the neutral value for a number outside their run.
bool InRun(int n, int count)
{
  // Both ends belong to the run: for a count of 6, the numbers 1 and 6 are valid, 0 and 7 are not.
  return n >= 1 && n <= count;
}
}

int32_t CGlobalVariables::GetMorale(int n) const
{
  // The test comes before the subtraction is used as an index, so GetMorale(0) gives 0 and does
  // not reach element -1.
  return InRun(n, 6) ? m_block->morale[n - 1] : 0;
}

const CPercent& CGlobalVariables::GetWeaponMaster() const
{
  return m_block->weaponMaster;
}

int32_t CGlobalVariables::GetBattleInitiative() const
{
  return m_block->batInit;
}

int32_t CGlobalVariables::GetBattleDamage() const
{
  return m_block->batDamage;
}

int32_t CGlobalVariables::GetBattleRound() const
{
  return m_block->batRound;
}

const CPercent* CGlobalVariables::GetBattleBoost(int n) const
{
  // There is no neutral percentage to point to, so a number outside 1..3 gives null and the caller
  // has to test for it.
  return InRun(n, 3) ? &m_block->batBoost[n - 1] : nullptr;
}

const CPercent& CGlobalVariables::GetSpyDiscovery() const
{
  return m_block->spyDiscover;
}

const CPercent& CGlobalVariables::GetPoisonStack() const
{
  return m_block->poisonStack;
}

const CPercent& CGlobalVariables::GetPoisonCity() const
{
  return m_block->poisonCity;
}

int32_t CGlobalVariables::GetBribe() const
{
  return m_block->bribe;
}

const CPercent& CGlobalVariables::GetStealRace() const
{
  return m_block->stealRace;
}

int32_t CGlobalVariables::GetStealNeutral() const
{
  return m_block->stealNeutral;
}

const CPercent& CGlobalVariables::GetSellRatio() const
{
  return m_block->sellRatio;
}

int32_t CGlobalVariables::GetTCapital() const
{
  return m_block->tCapital;
}

int32_t CGlobalVariables::GetTCity(int n) const
{
  // A city number outside 1..5 gives 0, which cannot be told from a stored 0.
  return InRun(n, 5) ? m_block->tCity[n - 1] : 0;
}

int32_t CGlobalVariables::GetTCapture() const
{
  return m_block->tCapture;
}

const CCurrency& CGlobalVariables::GetRodCost() const
{
  // Refers to the currency inside the block; copy it if it has to outlive the next Load.
  return m_block->rodCost;
}

int32_t CGlobalVariables::GetRodRange() const
{
  return m_block->rodRange;
}

int32_t CGlobalVariables::GetCrystalProduction() const
{
  return m_block->crystalProduction;
}

const CPercent& CGlobalVariables::GetConstUrgency() const
{
  return m_block->constUrgency;
}

const CPercent& CGlobalVariables::GetRegenRuin() const
{
  return m_block->regenRuin;
}

const CPercent& CGlobalVariables::GetRegenLordWar() const
{
  return m_block->regenLordWar;
}

int32_t CGlobalVariables::GetDiplomacyWar() const
{
  return m_block->dWar;
}

int32_t CGlobalVariables::GetDiplomacyNeutral() const
{
  return m_block->dNeutral;
}

int32_t CGlobalVariables::GetDiplomacyGold() const
{
  return m_block->dGold;
}

int32_t CGlobalVariables::GetDiplomacyMakeAlly() const
{
  return m_block->dMakeAlly;
}

int32_t CGlobalVariables::GetDiplomacyAttackStack() const
{
  return m_block->dAttackStack;
}

int32_t CGlobalVariables::GetDiplomacyAttackFort() const
{
  return m_block->dAttackFort;
}

int32_t CGlobalVariables::GetDiplomacyAttackPeace() const
{
  return m_block->dAttackPeace;
}

int32_t CGlobalVariables::GetDiplomacyRod() const
{
  return m_block->dRod;
}

int32_t CGlobalVariables::GetDiplomacyBreakAlly() const
{
  return m_block->dBreakAlly;
}

int32_t CGlobalVariables::GetDiplomacyRefuseAlly() const
{
  return m_block->dRefuseAlly;
}

int32_t CGlobalVariables::GetDiplomacyNoble() const
{
  return m_block->dNoble;
}

int32_t CGlobalVariables::GetProtection(int n) const
{
  // The capital is not part of this run; its value comes from GetProtectionCapital.
  return InRun(n, 5) ? m_block->protection[n - 1] : 0;
}

int32_t CGlobalVariables::GetProtectionCapital() const
{
  return m_block->protectionCapital;
}

int32_t CGlobalVariables::GetBonus(const LDifficultyLevel& difficulty) const
{
  int index = DifficultyIndex(difficulty);
  // A difficulty without an index gives 0, a value the table itself can never hold, as its bonuses
  // lie in 1..10.
  return index < 0 ? 0 : m_block->bonus[index];
}

const CPercent* CGlobalVariables::GetIncome(const LDifficultyLevel& difficulty) const
{
  int index = DifficultyIndex(difficulty);
  // Unlike GetBonus, an unknown difficulty falls back to the last entry, the one read from
  // "INCOME_V", so the result is never null.
  return &m_block->income[index < 0 ? 3 : index];
}
