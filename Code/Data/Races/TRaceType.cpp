/*
 * Builds one race from its table row and answers questions about its units. The constructor reads
 * the identifier early, because the exchange rates, village values and names are loaded from side
 * tables by it. Link runs later, once the registry holds the units and modifiers, and checks that
 * references resolve and that the soldiers cover the required branches. Only identifiers of units
 * are stored, so a search by branch goes back to the registry each time.
 */
#include "Data/Races/TRaceType.h"

#include "Base/CCurrency.h"
#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/CRacePlayerDesc.h"
#include "Data/Races/TRaceExchangeRates.h"
#include "Data/Texts/CTextRef.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/VillageInfo.h"

#include <algorithm>
#include <cstdio>

namespace
{
const char kTable[] = "Grace.dbf";

// Reads the numbered identifier columns prefix1..prefixN; an identifier
// already read throws the duplicate-record text.
void ReadIdColumns(std::vector<CKelmoraID>& out, CDBTable& row, const char* prefix, int count)
{
  // Columns are numbered from 1: the prefix "LEADER_" with a count of 4 reads LEADER_1 to
  // LEADER_4.
  for (int n = 1; n <= count; ++n)
  {
    // The longest name built here, "SOLDIER_5", takes ten bytes with its closing zero. A longer
    // prefix would be cut short by snprintf, giving a wrong column name.
    char field[16];
    std::snprintf(field, sizeof field, "%s%d", prefix, n);
    CKelmoraID id;
    ReadIdField(id, row, field);
    // Only the list being filled is searched, so a unit may still appear once among the soldiers
    // and once among the leaders.
    if (std::find(out.begin(), out.end(), id) != out.end())
    {
      ThrowDbDuplicateRecord(row, id);
    }
    out.push_back(id);
  }
}

// The soldier interface of a soldier column; the link error when it has none.
IUsSoldier& LinkSoldier(const CKelmoraID& race, const CKelmoraID& unit, const CGlobalData& registry)
{
  // A unit can exist and still offer no soldier interface, which a plain identifier check does not
  // notice.
  IUsSoldier* soldier = CastToSoldier(FindRecord<IUsUnit>(registry.GetUnitTypes(), unit));
  if (soldier == nullptr)
  {
    ThrowLinkError(race, unit, kTable);
  }
  return *soldier;
}

bool HasBranch(const IUsSoldier& soldier, const LUnitBranch& branch)
{
  const LUnitBranch* own = soldier.GetBranch();
  // A soldier without a branch matches no branch.
  return own != nullptr && *own == branch;
}
}

struct TRaceType::Record
{
  // Not owned. The registry must outlive the race, since the one-argument FindSoldierByBranch
  // reads it through this pointer.
  const CGlobalData* registry = nullptr;
  CKelmoraID id;
  LRaceCategory category;
  CTextRef name;
  OwnerPtr<TRaceExchangeRates> rates;
  OwnerPtr<VillageInfo> villages;
  OwnerPtr<CRaceLeaderNames> leaderNames;
  OwnerPtr<CRacePlayerDesc> playerNames;
  CPercent regeneration;
  int32_t scout = 0;
  CCurrency income;
  CKelmoraID protection;
  CKelmoraID guardian;
  CKelmoraID noble;
  // Kept in column order, which decides the soldier FindSoldierByBranch returns when several share
  // a branch.
  std::vector<CKelmoraID> soldiers;
  std::vector<CKelmoraID> leaders;
};

TRaceType::TRaceType(CDBTable& row, const char* folder, IDBenvironment* environment,
                     const CGlobalData& registry)
    : m_record(new Record)
{
  Record& r = *m_record;
  r.registry = &registry;
  ReadIdField(r.id, row, "RACE_ID");
  ReadEnumField(r.category, row, "RACE_TYPE", registry.GetRaceCategories());
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  // The four side tables are selected by the race identifier, so they must be read after it.
  r.rates.Reset(new TRaceExchangeRates(r.id, folder, environment, registry));
  r.villages.Reset(new VillageInfo(&r.id, folder, environment, registry));
  r.leaderNames.Reset(new CRaceLeaderNames(r.id, folder, environment, registry));
  r.playerNames.Reset(new CRacePlayerDesc(r.id, folder, environment, registry));
  ReadPercentField(r.regeneration, row, "REGEN_H");
  ReadIntField(r.scout, row, "SCOUT");
  ReadCurrencyField(r.income, row, "INCOME");
  ReadIdField(r.protection, row, "PROTECTION");
  ReadIdField(r.guardian, row, "GUARDIAN");
  ReadIdField(r.noble, row, "NOBLE");
  ReadIdColumns(r.soldiers, row, "SOLDIER_", kSoldierCount);
  ReadIdColumns(r.leaders, row, "LEADER_", kLeaderCount);
}

// Defaulted here because Record is an incomplete type in the header.
TRaceType::~TRaceType() = default;

const CKelmoraID* TRaceType::GetId() const
{
  return &m_record->id;
}

void TRaceType::Link(const CGlobalData& registry)
{
  const Record& r = *m_record;
  const TGlobalTable* units = registry.GetUnitTypes();
  LinkOwnedId(r.id, r.guardian, units, kTable);
  LinkOwnedId(r.id, r.noble, units, kTable);
  for (const CKelmoraID& leader : r.leaders)
  {
    LinkOwnedId(r.id, leader, units, kTable);
  }
  // The existence of all soldiers is settled first; the branch check below then looks at what kind
  // of unit they are.
  for (const CKelmoraID& soldier : r.soldiers)
  {
    LinkOwnedId(r.id, soldier, units, kTable);
  }
  // Five soldiers must cover these five branches and each soldier has at most one, so a valid race
  // has exactly one soldier per branch. Two archers, for example, would leave another branch empty
  // and raise the error.
  for (const LUnitBranch* branch : {&LUnitBranch::L_FIGHTER, &LUnitBranch::L_ARCHER, &LUnitBranch::L_MAGE,
                                    &LUnitBranch::L_SPECIAL, &LUnitBranch::L_SIDESHOW})
  {
    const bool found = std::any_of(r.soldiers.begin(), r.soldiers.end(),
                                   [&](const CKelmoraID& soldier)
                                   { return HasBranch(LinkSoldier(r.id, soldier, registry), *branch); });
    if (!found)
    {
      ThrowDbFormatted("GLOBAL: Error missing unit branch '%s' for '%s'", branch->GetText(),
                       IdString(r.id).c_str());
    }
  }
  r.villages->Link(registry);
  const TGlobalTable* modifiers = registry.GetModifiers();
  // A registry without a modifier table is reported in the same way as an unknown protection
  // identifier.
  if (modifiers == nullptr || modifiers->FindObject(r.protection) == nullptr)
  {
    ThrowDbFormatted("GLOBAL: Invalid protection modifier for capital '%s'", IdString(r.id).c_str());
  }
}

const LRaceCategory& TRaceType::GetCategory() const
{
  return m_record->category;
}

const char* TRaceType::GetName() const
{
  return m_record->name.GetText();
}

const CPercent& TRaceType::GetRegeneration() const
{
  return m_record->regeneration;
}

int32_t TRaceType::GetScout() const
{
  return m_record->scout;
}

const CCurrency* TRaceType::GetIncome() const
{
  return &m_record->income;
}

const CKelmoraID* TRaceType::GetProtection() const
{
  return &m_record->protection;
}

CKelmoraID TRaceType::GetGuardian() const
{
  return m_record->guardian;
}

CKelmoraID TRaceType::GetNoble() const
{
  return m_record->noble;
}

int TRaceType::GetLeaderCount() const
{
  return static_cast<int>(m_record->leaders.size());
}

CKelmoraID TRaceType::GetLeader(int n) const
{
  // Callers count from 1 while the vector counts from 0: with four leaders, 1 gives the first
  // element and 4 the last, while 0 and 5 give the invalid identifier.
  return n >= 1 && n <= GetLeaderCount() ? m_record->leaders[n - 1] : CKelmoraID::Invalid();
}

const std::vector<CKelmoraID>& TRaceType::GetSoldiers() const
{
  return m_record->soldiers;
}

CKelmoraID TRaceType::FindSoldierByBranch(const LUnitBranch& branch) const
{
  // Uses the registry the race was built with.
  return FindSoldierByBranch(branch, *m_record->registry);
}

CKelmoraID TRaceType::FindSoldierByBranch(const LUnitBranch& branch, const CGlobalData& registry) const
{
  if (!branch.IsBound())
  {
    return CKelmoraID::Invalid();
  }
  for (const CKelmoraID& id : m_record->soldiers)
  {
    const IUsSoldier* soldier = CastToSoldier(FindRecord<IUsUnit>(registry.GetUnitTypes(), id));
    // Unlike Link, which throws, this search simply skips a unit that is not a soldier.
    if (soldier != nullptr && HasBranch(*soldier, branch))
    {
      return id;
    }
  }
  return CKelmoraID::Invalid();
}

const TRaceExchangeRates& TRaceType::GetExchangeRates() const
{
  // The constructor either sets all the side tables or throws, so neither this getter nor the
  // three below tests for null.
  return *m_record->rates;
}

const VillageInfo& TRaceType::GetVillageInfo() const
{
  return *m_record->villages;
}

const CRaceLeaderNames& TRaceType::GetLeaderNames() const
{
  return *m_record->leaderNames;
}

const CRacePlayerDesc& TRaceType::GetPlayerDesc() const
{
  return *m_record->playerNames;
}
