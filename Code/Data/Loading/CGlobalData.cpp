/*
 * Holds the game data tables of the process and fills them one step at a time. LoadGlobalData
 * takes the registry from g_holder and calls Load, which runs the step m_step stands at and turns
 * a KyDbException into a result code. Steps 0 to 4 read tables and step 5 checks the references
 * between them, so a caller repeats the call while the code is 1. The tables sit in Record behind
 * owning pointers, and Get hands the registry out only after the last step has succeeded.
 */
#include "Data/Loading/CGlobalData.h"

#include "Base/Texts/CTextTable.h"
#include "Data/Enums/CTileVariation.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/KyDbException.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TNobleActionList.h"
#include "Data/Texts/ReadTextTable.h"
#include "Data/World/CAiAttitudesTable.h"
#include "Data/World/CAiMessagesTable.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/VillageInfo.h"
#include "Platform/Dbase/CDbfResolvePass.h"

// Defined here so that the header needs no table definitions. Members are destroyed in reverse
// order, so the record tables go before the lookup tables they were read with.
struct CGlobalData::Record
{
  int32_t language = 0;
  OwnerPtr<CTextTable> texts;
#define ZV_CATEGORY_FIELD(Category, Name) OwnerPtr<Category##Table> Name;
  ZV_ENUM_CATEGORIES(ZV_CATEGORY_FIELD)
#undef ZV_CATEGORY_FIELD
  OwnerPtr<TGlobalTable> buildings;
  OwnerPtr<TGlobalTable> races;
  OwnerPtr<TGlobalTable> lords;
  OwnerPtr<TGlobalTable> spells;
  OwnerPtr<TGlobalTable> unitTypes;
  OwnerPtr<TGlobalTable> modifiers;
  OwnerPtr<TGlobalTable> attacks;
  OwnerPtr<TGlobalTable> landmarks;
  OwnerPtr<TItemTypeList> itemTypes;
  OwnerPtr<TNobleActionList> nobleActions;
  OwnerPtr<VillageInfo> villages;
  OwnerPtr<CTileVariation> tileVariations;
  OwnerPtr<CAiAttitudesTable> aiAttitudes;
  OwnerPtr<CAiMessagesTable> aiMessages;
  OwnerPtr<CGlobalVariables> variables;
  // Set only when the last step succeeds. If that step fails it stays false for good, since m_step
  // does not go back.
  bool loaded = false;
};

namespace
{
// The process's registry: created by static initialisation, destroyed at exit.
struct GlobalDataHolder
{
  GlobalDataHolder() : data(new CGlobalData()) {}
  ~GlobalDataHolder()
  {
    // The pointer must still be set during the delete: the destructor compares it with this to
    // recognise the process's registry and skip the unbinding.
    delete data;
    data = nullptr;
  }
  CGlobalData* data = nullptr;
};

GlobalDataHolder g_holder;

// The link step runs only on a registry whose every table was read: after a
// failed step the caller may still run the later ones, and a registry with a
// table missing must never count as loaded.
void CheckComplete(const CGlobalData& registry)
{
  // clang-format off
  const std::pair<const void*, const char*> tables[] = {
      {registry.GetTextTable(), "TGlobal.dbf"},
#define ZV_CATEGORY_TABLE(Category, Name) {registry.Get##Name(), #Category},
      ZV_ENUM_CATEGORIES(ZV_CATEGORY_TABLE)
#undef ZV_CATEGORY_TABLE
      {registry.GetBuildings(), "GBuild.dbf"},
      {registry.GetUnitTypes(), "GUnits.dbf"},
      {registry.GetModifiers(), "GModif.dbf"},
      {registry.GetAttacks(), "GAttacks.dbf"},
      {registry.GetLandmarks(), "GLmark.dbf"},
      {registry.GetItemTypes(), "GItem.dbf"},
      {registry.GetRaces(), "Grace.dbf"},
      {registry.GetAiAttitudes(), "GAI.dbf"},
      {registry.GetAiMessages(), "TAiMsg.dbf"},
      {registry.GetNobleActions(), "GAction.dbf"},
      {registry.GetLords(), "GLord.dbf"},
      {registry.GetSpells(), "GSpells.dbf"},
      {registry.GetVillageInfo(), "GCityInf.dbf"},
      {registry.GetTileVariations(), "GTileDbi.dbf"},
      {registry.GetGlobalVariables(), "GVars.dbf"},
  };
  // clang-format on
  for (const auto& [table, name] : tables)
  {
    // Reports the first gap in list order. If step 2 stopped while reading the items, the
    // landmarks are already stored and the message names 'GItem.dbf', although the tables after it
    // are missing too.
    if (table == nullptr)
    {
      ThrowDbFormatted("GLOBAL: Missing table '%s'", name);
    }
  }
}
}

// The record exists from the start, so the getters can read it before any step has run.
CGlobalData::CGlobalData() : m_record(new Record()) {}

CGlobalData::~CGlobalData()
{
  // The process's registry goes at exit, when the named constants may be
  // gone already; any other registry unbinds them from its tables.
  if (this == g_holder.data)
  {
    return;
  }
// A load may have stopped early, so a lookup table that was not read is skipped. This has to
// happen here, while m_record still owns the tables.
#define ZV_UNBIND_CATEGORY(Category, Name)                                                                   \
  if (m_record->Name)                                                                                        \
  {                                                                                                          \
    m_record->Name->UnbindConstants();                                                                       \
  }
  ZV_ENUM_CATEGORIES(ZV_UNBIND_CATEGORY)
#undef ZV_UNBIND_CATEGORY
}

// Unlike GetInstance, this hides a registry that is still loading or whose load has failed.
CGlobalData* CGlobalData::Get()
{
  CGlobalData* data = g_holder.data;
  return data != nullptr && data->IsLoaded() ? data : nullptr;
}

CGlobalData* CGlobalData::GetInstance()
{
  return g_holder.data;
}

GlobalLoadResult CGlobalData::Load(int32_t language, const char* folder, IDBenvironment* environment)
{
  // The three checks come before the counter moves, so a rejected call uses up no step.
  if (environment == nullptr || folder == nullptr)
  {
    return {-1, "Invalid parm"};
  }
  // Must precede the counter check: after a full load m_step is 6 as well, and the caller would
  // get the wrong message.
  if (IsLoaded())
  {
    return {-1, "Already loaded"};
  }
  if (m_step >= kStepCount)
  {
    // Only a failed last step leaves the counter here: there is nothing left to run.
    return {-1, "No further load step"};
  }
  // Stored before the step runs because LoadTexts takes the language from the record.
  m_record->language = language;
  // Counted before it runs, so a failed step is not repeated: if step 2 throws, the next call runs
  // step 3, and CheckComplete finds the gap in step 5.
  const int step = m_step++;
  try
  {
    RunStep(step, folder, environment);
  }
  catch (const KyDbException& e)
  {
    // Only load errors become a result; an exception of another type passes on to the caller, with
    // the step already counted.
    return {-1, e.what()};
  }
  // With six steps, 0 to 4 answer 1 and step 5 answers 0.
  if (step == kStepCount - 1)
  {
    m_record->loaded = true;
    return {0, ""};
  }
  return {1, ""};
}

// The order follows the needs of the steps: records read their categories from the lookup tables,
// and linking needs all tables. Load passes 0 to 5 only; a new step needs a case here and a higher
// kStepCount.
void CGlobalData::RunStep(int step, const char* folder, IDBenvironment* environment)
{
  switch (step)
  {
  case 0:
    LoadTexts(folder, environment);
    break;
  case 1:
    LoadEnumerations(folder, environment);
    break;
  case 2:
    LoadRecordTables(folder, environment);
    break;
  case 3:
    LoadLordsAndSpells(folder, environment);
    break;
  case 4:
    LoadVillagesAndVariables(folder, environment);
    break;
  case 5:
    LinkTables();
    break;
  default:
    break;
  }
}

// Step 0: the text table in the registry's language.
void CGlobalData::LoadTexts(const char* folder, IDBenvironment* environment)
{
  TextTableReadResult texts = ReadTextTable("TGlobal.dbf", folder, environment, m_record->language);
  // A failed read comes back as an empty table with a message; throwing it lets Load answer as for
  // the other steps.
  if (!texts.table)
  {
    throw KyDbException(texts.message);
  }
  m_record->texts = std::move(texts.table);
}

// Step 1: the 25 lookup tables, each stored once complete.
void CGlobalData::LoadEnumerations(const char* folder, IDBenvironment* environment)
{
// The table is built before Reset is called, so a constructor that throws leaves the old null in
// place for CheckComplete to find.
#define ZV_LOAD_CATEGORY(Category, Name) m_record->Name.Reset(new Category##Table(folder, environment));
  ZV_ENUM_CATEGORIES(ZV_LOAD_CATEGORY)
#undef ZV_LOAD_CATEGORY
}

// Step 2: the record tables, each stored once complete.
void CGlobalData::LoadRecordTables(const char* folder, IDBenvironment* environment)
{
  // The loaders receive this registry half filled and can use only what was stored before them.
  // References to later tables, such as the spell of an item, wait for LinkTables.
  m_record->buildings = TGlobalTable::LoadBuildings(folder, environment, *this);
  m_record->unitTypes = TGlobalTable::LoadUnitTypes(folder, environment, *this);
  m_record->modifiers = TGlobalTable::LoadModifiers(folder, environment, *this);
  m_record->attacks = TGlobalTable::LoadAttacks(folder, environment, *this);
  m_record->landmarks = TGlobalTable::LoadLandmarks(folder, environment, *this);
  m_record->itemTypes.Reset(new TItemTypeList(folder, environment, *this));
  m_record->races = TGlobalTable::LoadRaces(folder, environment, *this);
  m_record->aiAttitudes.Reset(new CAiAttitudesTable(folder, environment, *this));
  m_record->aiMessages.Reset(new CAiMessagesTable(folder, environment, *this));
  m_record->nobleActions.Reset(new TNobleActionList(folder, environment, *this));
}

// Step 3: lords ("GLord.dbf"), then strategic spells ("GSpells.dbf").
void CGlobalData::LoadLordsAndSpells(const char* folder, IDBenvironment* environment)
{
  m_record->lords = TGlobalTable::LoadLords(folder, environment, *this);
  m_record->spells = TGlobalTable::LoadSpells(folder, environment, *this);
}

// Step 4: village values ("GCityInf.dbf"), tile variations ("GTileDbi.dbf"),
// global variables ("GVars.dbf").
void CGlobalData::LoadVillagesAndVariables(const char* folder, IDBenvironment* environment)
{
  m_record->villages.Reset(new VillageInfo(nullptr, folder, environment, *this));
  m_record->tileVariations.Reset(new CTileVariation(folder, environment, *this));
  // Filled as a local first: if Load throws, the partly filled object is destroyed and the
  // record's pointer stays null.
  OwnerPtr<CGlobalVariables> variables(new CGlobalVariables);
  variables->Load(folder, environment);
  m_record->variables = std::move(variables);
}

// Step 5: every cross reference against the complete registry.
void CGlobalData::LinkTables()
{
  // Has to come first, because the calls below use the table pointers without testing them.
  // Whichever call throws ends the step, and the registry stays unloaded.
  CheckComplete(*this);
  m_record->buildings->LinkAll(*this);
  m_record->unitTypes->LinkUnitTypes(*this);
  m_record->landmarks->LinkAll(*this);
  m_record->itemTypes->Link(*this);
  m_record->lords->LinkAll(*this);
  m_record->races->LinkRaces(*this);
  m_record->modifiers->LinkModifiers(*this);
  m_record->spells->LinkAll(*this);
  m_record->villages->Link(*this);
  m_record->aiMessages->Validate(*this);
}

bool CGlobalData::IsLoaded() const
{
  return m_record->loaded;
}

int32_t CGlobalData::GetLanguage() const
{
  return m_record->language;
}

// This and the table getters below lend out what the registry owns: null until the table is
// stored, and valid only as long as the registry lives.
const CTextTable* CGlobalData::GetTextTable() const
{
  return m_record->texts.Get();
}

// The same category list generates the fields, the loading, the completeness check and the
// unbinding, so an entry added there reaches all of them.
#define ZV_DEFINE_CATEGORY_GETTER(Category, Name)                                                            \
  const Category##Table* CGlobalData::Get##Name() const                                                      \
  {                                                                                                          \
    return m_record->Name.Get();                                                                             \
  }
ZV_ENUM_CATEGORIES(ZV_DEFINE_CATEGORY_GETTER)
#undef ZV_DEFINE_CATEGORY_GETTER

const TGlobalTable* CGlobalData::GetBuildings() const
{
  return m_record->buildings.Get();
}

const TGlobalTable* CGlobalData::GetRaces() const
{
  return m_record->races.Get();
}

const TGlobalTable* CGlobalData::GetLords() const
{
  return m_record->lords.Get();
}

const TGlobalTable* CGlobalData::GetSpells() const
{
  return m_record->spells.Get();
}

const TGlobalTable* CGlobalData::GetUnitTypes() const
{
  return m_record->unitTypes.Get();
}

const TGlobalTable* CGlobalData::GetModifiers() const
{
  return m_record->modifiers.Get();
}

const TGlobalTable* CGlobalData::GetAttacks() const
{
  return m_record->attacks.Get();
}

const TGlobalTable* CGlobalData::GetLandmarks() const
{
  return m_record->landmarks.Get();
}

// Runs a single step per call, not the whole load: six successful calls answer 1 five times and
// then 0.
GlobalLoadResult LoadGlobalData(const char* folder, IDBenvironment* environment, int32_t language)
{
  CGlobalData* data = CGlobalData::GetInstance();
  if (data == nullptr)
  {
    return {-1, "Invalid global pointer"};
  }
  // Tested ahead of Load, which would give the same code with a different message.
  if (data->IsLoaded())
  {
    return {-1, "Global already loaded"};
  }
  // A step opens dozens of tables in a few folders: their links are
  // followed once a step.
  CDbfResolvePass pass;
  return data->Load(language, folder, environment);
}

const TItemTypeList* CGlobalData::GetItemTypes() const
{
  return m_record->itemTypes.Get();
}

const VillageInfo* CGlobalData::GetVillageInfo() const
{
  return m_record->villages.Get();
}

const TNobleActionList* CGlobalData::GetNobleActions() const
{
  return m_record->nobleActions.Get();
}

const CTileVariation* CGlobalData::GetTileVariations() const
{
  return m_record->tileVariations.Get();
}

const CAiAttitudesTable* CGlobalData::GetAiAttitudes() const
{
  return m_record->aiAttitudes.Get();
}

const CAiMessagesTable* CGlobalData::GetAiMessages() const
{
  return m_record->aiMessages.Get();
}

const CGlobalVariables* CGlobalData::GetGlobalVariables() const
{
  return m_record->variables.Get();
}
