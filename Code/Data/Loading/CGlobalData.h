#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Strings/ky_string.h"
#include "Data/Enums/Enumerations.h"

#include <cstdint>

class CAiAttitudesTable;
class CAiMessagesTable;
class CGlobalVariables;
class CTextTable;
class CTileVariation;
class IDBenvironment;
class TGlobalTable;
class TItemTypeList;
class TNobleActionList;
class VillageInfo;

// The answer of a load step: 1 more steps to come, 0 done, -1 failed (with
// the message).
struct GlobalLoadResult
{
  int32_t code = 0;
  ky_string message;
};

// The registry of the global game data, loaded once per process in six steps
// and read-only afterwards. The process holds one registry (see Get); a
// registry's step counter only moves forward.
class CGlobalData
{
public:
  static constexpr int kStepCount = 6;

  CGlobalData();
  CGlobalData(const CGlobalData&) = delete;
  CGlobalData& operator=(const CGlobalData&) = delete;
  ~CGlobalData();

  // The process's registry once all six steps have run, else null.
  static CGlobalData* Get();
  // The process's registry in any state; null before static initialisation
  // and after exit.
  static CGlobalData* GetInstance();

  // Runs the next load step. {-1, "Invalid parm"} without folder or
  // environment (no step runs), {-1, "Already loaded"} once loaded, {-1, the
  // load message} when the step fails, else {1} or {0} after the last step.
  GlobalLoadResult Load(int32_t language, const char* folder, IDBenvironment* environment);

  bool IsLoaded() const;
  int32_t GetLanguage() const;

  const CTextTable* GetTextTable() const;
#define ZV_DECLARE_CATEGORY_GETTER(Category, Name) const Category##Table* Get##Name() const;
  ZV_ENUM_CATEGORIES(ZV_DECLARE_CATEGORY_GETTER)
#undef ZV_DECLARE_CATEGORY_GETTER
  const TGlobalTable* GetBuildings() const;
  const TGlobalTable* GetRaces() const;
  const TGlobalTable* GetLords() const;
  const TGlobalTable* GetSpells() const;
  const TGlobalTable* GetUnitTypes() const;
  const TGlobalTable* GetModifiers() const;
  const TGlobalTable* GetAttacks() const;
  const TGlobalTable* GetLandmarks() const;
  const TItemTypeList* GetItemTypes() const;
  // The village values of cities that no player owns.
  const VillageInfo* GetVillageInfo() const;
  const TNobleActionList* GetNobleActions() const;
  const CTileVariation* GetTileVariations() const;
  const CAiAttitudesTable* GetAiAttitudes() const;
  const CAiMessagesTable* GetAiMessages() const;
  const CGlobalVariables* GetGlobalVariables() const;

private:
  struct Record;

  void RunStep(int step, const char* folder, IDBenvironment* environment);
  void LoadTexts(const char* folder, IDBenvironment* environment);
  void LoadEnumerations(const char* folder, IDBenvironment* environment);
  void LoadRecordTables(const char* folder, IDBenvironment* environment);
  void LoadLordsAndSpells(const char* folder, IDBenvironment* environment);
  void LoadVillagesAndVariables(const char* folder, IDBenvironment* environment);
  void LinkTables();

  OwnerPtr<Record> m_record;
  int32_t m_step = 0;
};

// The application's entry to the load: {-1, "Invalid global pointer"}
// without a registry, {-1, "Global already loaded"} once loaded, else the
// registry's Load.
GlobalLoadResult LoadGlobalData(const char* folder, IDBenvironment* environment, int32_t language);
