/*
 * Builds one lord from its table row and keeps the data in a private record. The constructor reads
 * the row's own fields and then the three child lists, which are selected by the lord's
 * identifier. Link runs afterwards and checks the race and those lists against the registry. Most
 * getters hand out pointers into the record, so their results must not outlive the lord.
 */
#include "Data/Races/TLordType.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/CLordLeaderUpg.h"
#include "Data/Races/TLordBuildingList.h"
#include "Data/Races/TLordSpellResearch.h"
#include "Data/Texts/CTextRef.h"

// Defined here so that the header can manage with forward declarations of the types held.
struct TLordType::Record
{
  CKelmoraID id;
  LLordCategory category;
  CKelmoraID race;
  // Room for eight characters and the closing zero.
  char picture[9] = {};
  CTextRef description;
  CTextRef name;
  OwnerPtr<TLordBuildingList> buildings;
  OwnerPtr<CLordLeaderUpg> upgrades;
  OwnerPtr<TLordSpellResearch> research;
};

TLordType::TLordType(CDBTable& row, const char* folder, IDBenvironment* environment,
                     const CGlobalData& registry)
    : m_record(new Record)
{
  Record& r = *m_record;
  ReadIdField(r.id, row, "LORD_ID");
  ReadEnumField(r.category, row, "CATEGORY", registry.GetLordCategories());
  ReadIdField(r.race, row, "RACE_ID");
  ReadNameField(r.picture, row, "PIC");
  ReadTextField(r.description, row, "DESC_TXT", registry.GetTextTable());
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  // The identifier must have been read by now, because it selects the child rows of all three
  // lists.
  r.buildings.Reset(new TLordBuildingList(r.id, folder, environment));
  r.upgrades.Reset(new CLordLeaderUpg(r.id, folder, environment, registry));
  r.research.Reset(new TLordSpellResearch(r.id, folder, environment));
}

// Defaulted here rather than in the header, because destroying the owned record needs its full
// definition.
TLordType::~TLordType() = default;

const CKelmoraID* TLordType::GetId() const
{
  return &m_record->id;
}

void TLordType::Link(const CGlobalData& registry)
{
  const Record& r = *m_record;
  // A lord of no known race could never be played.
  LinkOwnedId(r.id, r.race, registry.GetRaces(), "GLord.dbf");
  r.buildings->Link(registry);
  r.upgrades->Link(registry);
  r.research->Link(registry);
}

const LLordCategory* TLordType::GetCategory() const
{
  return &m_record->category;
}

const CKelmoraID* TLordType::GetRace() const
{
  return &m_record->race;
}

const char* TLordType::GetName() const
{
  return m_record->name.GetText();
}

const char* TLordType::GetDescription() const
{
  return m_record->description.GetText();
}

const char* TLordType::GetPicture() const
{
  return m_record->picture;
}

const TLordBuildingList* TLordType::GetBuildingList() const
{
  // The lord keeps ownership of this list, as it does of the two below.
  return m_record->buildings.Get();
}

const CLordLeaderUpg* TLordType::GetLeaderUpgrades() const
{
  return m_record->upgrades.Get();
}

const TLordSpellResearch* TLordType::GetSpellResearch() const
{
  return m_record->research.Get();
}
