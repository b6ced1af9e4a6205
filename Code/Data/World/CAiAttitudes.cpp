/*
 * Copies one database row into a private record and answers all later questions from that record.
 * The constructor does all the reading and range checking; the getters only look values up.
 * Budgets and interests are found by the position of their enumerator, incomes and experience by
 * the index of the difficulty level, so the column name arrays must keep the same order as those
 * indexes.
 */
#include "Data/World/CAiAttitudes.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/DifficultyLevels.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Texts/CTextRef.h"

#include <array>
#include <cstddef>

namespace
{
constexpr int kBudgetCount = static_cast<int>(AiBudget::Count);
constexpr int kInterestCount = static_cast<int>(AiInterest::Count);
constexpr int32_t kHighestRange = 15;

// Position i names the column for the enumerator of value i: "B_CAP" stands at 2, as
// AiBudget::Capital does. A new enumerator needs its name at the same place, or the later columns
// land in the wrong slots.
const char* const kBudgetFields[kBudgetCount] = {"B_UNITS",   "B_LEADERS", "B_CAP", "B_CITIES",
                                                 "B_SPELL_R", "B_SPELL_C", "B_ISO"};
// Tied to AiInterest in the same way; the last name, "I_OBJ_M" at 15, fills the slot that
// GetObjectiveShare reads.
const char* const kInterestFields[kInterestCount] = {
    "I_CITIES",  "I_P_CITIES", "I_STACKS",   "I_BAGS",    "I_RUINS", "I_TOWERS", "I_MERCHANT", "I_H_UNITS",
    "I_H_MERCS", "I_HEAL",     "I_N_CITIES", "I_N_STACK", "I_P_ROD", "I_A_ROD",  "I_TRAINER",  "I_OBJ_M"};
// These two arrays are ordered by the result of DifficultyIndex, which later picks the element.
const char* const kIncomeFields[kDifficultyCount] = {"D_EASY_M", "D_AVG_M", "D_HARD_M", "D_VHARD_M"};
const char* const kExperienceFields[kDifficultyCount] = {"D_EASY_XP", "D_AVG_XP", "D_HARD_XP", "D_VHARD_XP"};

// A range of two columns: the minimum lies in lowest..15, the maximum in
// minimum..15.
void ReadRange(int32_t& minimum, int32_t& maximum, CDBTable& row, const char* minField, const char* maxField,
               int32_t lowest)
{
  // The order of the two reads matters, since the minimum just stored is the lower bound of the
  // second. With a minimum of 4, a maximum of 3 is out of range while 4 is accepted.
  ReadIntField(minimum, row, minField, lowest, kHighestRange);
  ReadIntField(maximum, row, maxField, minimum, kHighestRange);
}
}

struct CAiAttitudes::Record
{
  LAttitudesCategory category;
  CTextRef name;
  CTextRef description;
  std::array<CPercent, kBudgetCount> budgets{};
  int32_t lMin = 0;
  int32_t lMax = 0;
  int32_t tMin = 0;
  int32_t tMax = 0;
  int32_t rMin = 0;
  int32_t rMax = 0;
  std::array<int32_t, kInterestCount> interests{};
  std::array<int32_t, kDifficultyCount> income{};
  std::array<int32_t, kDifficultyCount> experience{};
};

CAiAttitudes::CAiAttitudes(CDBTable& row, const CGlobalData& registry) : m_record(new Record)
{
  Record& r = *m_record;
  ReadEnumField(r.category, row, "CATEGORY", registry.GetAttitudesCategories());
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  ReadTextField(r.description, row, "DESC_TXT", registry.GetTextTable());
  for (int i = 0; i < kBudgetCount; ++i)
  {
    ReadPercentField(r.budgets[i], row, kBudgetFields[i]);
  }
  for (int i = 0; i < kInterestCount; ++i)
  {
    // Read without bounds, unlike the ranges below, and so are the income and experience values.
    ReadIntField(r.interests[i], row, kInterestFields[i]);
  }
  for (int i = 0; i < kDifficultyCount; ++i)
  {
    ReadIntField(r.income[i], row, kIncomeFields[i]);
  }
  for (int i = 0; i < kDifficultyCount; ++i)
  {
    ReadIntField(r.experience[i], row, kExperienceFields[i]);
  }
  // The L range starts at 1, so neither of its ends can be 0; the T and R ranges may start at 0.
  ReadRange(r.lMin, r.lMax, row, "L_MIN", "L_MAX", 1);
  ReadRange(r.tMin, r.tMax, row, "T_MIN", "T_MAX", 0);
  ReadRange(r.rMin, r.rMax, row, "R_MIN", "R_MAX", 0);
}

// Defined here because Record is a complete type only in this file, which the owning pointer needs
// to delete it.
CAiAttitudes::~CAiAttitudes() = default;

const LAttitudesCategory& CAiAttitudes::GetCategory() const
{
  return m_record->category;
}

const char* CAiAttitudes::GetName() const
{
  return m_record->name.GetText();
}

const char* CAiAttitudes::GetDescription() const
{
  return m_record->description.GetText();
}

// The index is checked because an enum can carry a value outside its list; Count itself, 7, also
// falls out and yields a default percentage.
CPercent CAiAttitudes::GetBudget(AiBudget budget) const
{
  const int index = static_cast<int>(budget);
  return index >= 0 && index < kBudgetCount ? m_record->budgets[index] : CPercent();
}

int32_t CAiAttitudes::GetInterest(AiInterest interest) const
{
  const int index = static_cast<int>(interest);
  return index >= 0 && index < kInterestCount ? m_record->interests[index] : 0;
}

// The share is stored among the interests as a plain integer and becomes a percentage only here.
CPercent CAiAttitudes::GetObjectiveShare() const
{
  return CPercent(GetInterest(AiInterest::ObjectiveShare));
}

int32_t CAiAttitudes::GetLMin() const
{
  return m_record->lMin;
}

int32_t CAiAttitudes::GetLMax() const
{
  return m_record->lMax;
}

int32_t CAiAttitudes::GetTMin() const
{
  return m_record->tMin;
}

int32_t CAiAttitudes::GetTMax() const
{
  return m_record->tMax;
}

int32_t CAiAttitudes::GetRMin() const
{
  return m_record->rMin;
}

int32_t CAiAttitudes::GetRMax() const
{
  return m_record->rMax;
}

// A negative index marks a difficulty without a column.
int32_t CAiAttitudes::GetIncomeBonus(const LDifficultyLevel& difficulty) const
{
  const int index = DifficultyIndex(difficulty);
  return index >= 0 ? m_record->income[index] : 0;
}

int32_t CAiAttitudes::GetExperienceBonus(const LDifficultyLevel& difficulty) const
{
  const int index = DifficultyIndex(difficulty);
  return index >= 0 ? m_record->experience[index] : 0;
}
