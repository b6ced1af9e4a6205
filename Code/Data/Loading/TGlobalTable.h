#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_o_c_s.h"

#include <cstddef>
#include <utility>

class CGlobalData;
class IDBenvironment;
class IKelObject;
class LLordCategory;
class LRaceCategory;
class TLordType;
class TRaceType;

// The table of one kind of global record: {identifier, record} pairs sorted by
// the identifier (unsigned), one per identifier. The table owns its records.
class TGlobalTable
{
public:
  using Entry = std::pair<CKelmoraID, IKelObject*>;
  using Container = ky_o_c_s<Entry>;
  using const_iterator = Container::const_iterator;

  TGlobalTable();
  TGlobalTable(const TGlobalTable&) = delete;
  TGlobalTable& operator=(const TGlobalTable&) = delete;
  ~TGlobalTable();

  // False for a null record or one whose identifier is already present (the
  // table then does not take it); otherwise the table owns it.
  bool Add(IKelObject* record);
  // The record with that identifier, or null.
  IKelObject* FindObject(const CKelmoraID& id) const;
  IKelObject* Find(const CKelmoraID& id) const { return FindObject(id); }
  // Rebuilds the container from a copy of its pairs once the table is read.
  void Seal();
  // Operation Link(registry) of every record in identifier order.
  void LinkAll(const CGlobalData& registry) const;

  std::size_t Size() const;
  const_iterator Begin() const;
  const_iterator End() const;
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }

  // The loaders of the record tables (each defined in the source of its
  // table); each answers the complete, sealed table or throws KyDbException.
  // "GBuild.dbf": rows of the unit category become TBuildingUnitUpgType.
  static OwnerPtr<TGlobalTable> LoadBuildings(const char* folder, IDBenvironment* environment,
                                              const CGlobalData& registry);
  // "GUnits.dbf" with its side tables "GImmu.dbf", "GMAbi.dbf" and "GLAbi.dbf".
  static OwnerPtr<TGlobalTable> LoadUnitTypes(const char* folder, IDBenvironment* environment,
                                              const CGlobalData& registry);
  // "GModif.dbf", each type with its lines of "GModifL.dbf".
  static OwnerPtr<TGlobalTable> LoadModifiers(const char* folder, IDBenvironment* environment,
                                              const CGlobalData& registry);
  // "GAttacks.dbf".
  static OwnerPtr<TGlobalTable> LoadAttacks(const char* folder, IDBenvironment* environment,
                                            const CGlobalData& registry);
  // "GLmark.dbf".
  static OwnerPtr<TGlobalTable> LoadLandmarks(const char* folder, IDBenvironment* environment,
                                              const CGlobalData& registry);
  // "GSpells.dbf".
  static OwnerPtr<TGlobalTable> LoadSpells(const char* folder, IDBenvironment* environment,
                                           const CGlobalData& registry);

  // "Grace.dbf", each race with its rows of "Gconver.dbf", "GCityInf.dbf",
  // "TLeader.dbf" and "TPlayer.dbf".
  static OwnerPtr<TGlobalTable> LoadRaces(const char* folder, IDBenvironment* environment,
                                          const CGlobalData& registry);
  // "GLord.dbf", each lord with its rows of "GBuiList.dbf", "GLeaUpg.dbf" and
  // "GSpellR.dbf"; no two lords of one race share a category.
  static OwnerPtr<TGlobalTable> LoadLords(const char* folder, IDBenvironment* environment,
                                          const CGlobalData& registry);

  // TRaceType::Link of every race in identifier order; then each of the four
  // playable race categories must have a race.
  void LinkRaces(const CGlobalData& registry) const;
  // The first race, in identifier order, of that category; null when none.
  const TRaceType* FindRaceByCategory(const LRaceCategory& category) const;
  // The first lord, in identifier order, of that category whose race (in the
  // given race table) is of that race category; null when none.
  const TLordType* FindLord(const TGlobalTable* races, const LRaceCategory& race,
                            const LLordCategory& category) const;
  // The same with the races of the loaded registry.
  const TLordType* FindLord(const LRaceCategory& race, const LLordCategory& category) const;

  // IUsGlobal::Link of every unit type in identifier order.
  void LinkUnitTypes(const CGlobalData& registry) const;
  // The link step of the modifier table: modifier types refer to nothing that
  // needs a check.
  void LinkModifiers(const CGlobalData&) const {}

private:
  OwnerPtr<Container> m_items;
};

// The record with that identifier as a T; null for a null table, a missing
// record or a record of another kind.
template <class T> T* FindRecord(const TGlobalTable* table, const CKelmoraID& id)
{
  return table != nullptr ? dynamic_cast<T*>(table->FindObject(id)) : nullptr;
}
