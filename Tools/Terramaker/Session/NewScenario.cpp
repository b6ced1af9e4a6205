/*
 * Creates scenarios from a user's request and keeps their names and identifiers apart from those
 * in use. Creation takes a free identifier, checks the request, builds the scenario in memory,
 * fills it through the visitors' Apply functions and hands it to SaveScenario; no step before that
 * last one saves anything. The catalogue is made anew from the storage settings for each question,
 * so no answer is shared between calls. A name counts as taken by its text or by the file name it
 * would produce.
 */
#include "Terramaker/Session/NewScenario.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Terramaker/Model/EmptyScenario.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"
#include "Terramaker/Visitors/Info/CVisitorInfoNumber.h"
#include "Terramaker/Visitors/Info/CVisitorInfoSource.h"
#include "Terramaker/Visitors/Info/CVisitorInfoText.h"
#include "Terramaker/Visitors/Players/CVisitorAddPlayer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace terramaker
{
namespace
{
constexpr int kScenarioCategory = 2;
constexpr int kMaxScenarioIndex = 255;
constexpr int kMinRaces = 2;
constexpr const char* kCampaign = "C000CC0001";

struct SizeLimits
{
  int size;
  int spell;
  int unit;
  int leader;
};
// In the order size, spell, unit, leader: a map of 72 gets 3, 3 and 5. A size without a row here
// makes FillScenario fail, even where IsValidMapSize accepts it.
constexpr SizeLimits kLimits[] = {{48, 2, 2, 3}, {72, 3, 3, 5}, {96, 5, 4, 8}};

bool SameText(const std::string& a, const std::string& b)
{
  // The sizes are compared first because std::equal reads b for as many characters as a has. The
  // casts keep tolower defined for characters above 0x7F, which are negative where char is signed.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) {
                                              return std::tolower(static_cast<unsigned char>(x)) ==
                                                     std::tolower(static_cast<unsigned char>(y));
                                            });
}

// The scenarios whose identifiers and names a new one must not share: the
// database's, and the exports' when the editor keeps export files.
CScenarioCatalog MakeCatalog(const EditorStorage& storage)
{
  return CScenarioCatalog(storage.scenarios.c_str(), storage.database ? "" : storage.exports.c_str(), nullptr,
                          nullptr);
}

int HighestIndex(const CScenarioCatalog& catalog)
{
  // Starting from at least 0 makes 1 the first index handed out in an empty catalogue.
  int highest = std::max(catalog.GetHighestScenarioIndex(), 0);
  for (int i = 0; i < catalog.GetCount(); ++i)
  {
    const CKelmoraID& id = catalog.GetEntry(i)->scenarioId;
    // Entries with an invalid identifier are passed over, since their index means nothing.
    if (id.IsValid())
    {
      highest = std::max(highest, id.GetCategoryIndex());
    }
  }
  return highest;
}

// Whether an entry of the catalogue, other than those the test skips, has
// the name or one of the same file name (letter case aside).
template <class Skip> bool NameTaken(const CScenarioCatalog& catalog, const std::string& wanted, Skip skip)
{
  // Different names can end in one file: "A:B" and "A?B" both become "A_B", so the second is taken
  // once the first exists.
  const std::string file = SanitizeFileName(wanted);
  for (int i = 0; i < catalog.GetCount(); ++i)
  {
    const CScenarioCatalogEntry* entry = catalog.GetEntry(i);
    const std::string name = entry->name.c_str();
    if (!skip(*entry) && (SameText(name, wanted) || SameText(SanitizeFileName(name), file)))
    {
      return true;
    }
  }
  return false;
}

bool Fail(const EditorStorage& storage, const char* reason)
{
  storage.Log(reason);
  return false;
}

// Null for a size that has no row; the caller has to test it before reading the limits.
const SizeLimits* LimitsOf(int size)
{
  for (const SizeLimits& limits : kLimits)
  {
    if (limits.size == size)
    {
      return &limits;
    }
  }
  return nullptr;
}

// The name, a player per race, the campaign, the limits and the source flag.
bool FillScenario(const NewScenarioRequest& request, IKelmoraObjectMap* map)
{
  constexpr int kApply = CScenarioVisitor::kChange;
  if (!ApplyInfoText("", request.name.c_str(), "", map, kApply))
  {
    return false;
  }
  for (std::size_t i = 0; i < request.races.size(); ++i)
  {
    const TGlobalTable* lords = LoadedTable(&CGlobalData::GetLords);
    const TLordType* lord =
        lords != nullptr ? lords->FindLord(request.races[i], LLordCategory::L_WARRIOR) : nullptr;
    // Three races give the cells (1, 1), (1, 7) and (1, 13), so the order of the races decides
    // where each player starts.
    const MapPosition cell{1, 1 + 6 * static_cast<int>(i)};
    if (lord == nullptr || !ApplyAddPlayer(*lord->GetId(), cell, map, kApply))
    {
      return false;
    }
  }
  const SizeLimits* limits = LimitsOf(request.mapSize);
  // The chain stops at the first visitor that fails. The null test has to stay in front, as the
  // later calls read the limits.
  return limits != nullptr && ApplyInfoCampaign(CKelmoraID(kCampaign), map, kApply) &&
         ApplyInfoNumber(limits->spell, limits->unit, limits->leader, LDifficultyLevel::L_VERY_HARD, map,
                         kApply) &&
         ApplyInfoSource(true, map, kApply);
}
}

// The first failing test decides the answer: a taken name with a bad map size reports kNameTaken.
// The empty name is settled before the catalogue is built, which is the costlier question.
NewScenarioRefusal CheckNewScenario(const NewScenarioRequest& request, const EditorStorage& storage)
{
  if (request.name.empty() || SanitizeFileName(request.name).empty())
  {
    return NewScenarioRefusal::kEmptyName;
  }
  if (NameTaken(MakeCatalog(storage), request.name, [](const CScenarioCatalogEntry&) { return false; }))
  {
    return NewScenarioRefusal::kNameTaken;
  }
  if (!CScenarioInfo::IsValidMapSize(request.mapSize))
  {
    return NewScenarioRefusal::kBadMapSize;
  }
  if (request.races.size() < static_cast<std::size_t>(kMinRaces))
  {
    return NewScenarioRefusal::kTooFewRaces;
  }
  return NewScenarioRefusal::kNone;
}

bool TakeNewScenarioId(const EditorStorage& storage, CKelmoraID* newId)
{
  const CScenarioCatalog catalog = MakeCatalog(storage);
  if (!catalog.IsBuilt())
  {
    return Fail(storage, "ScenarioEditor: [Menu New] Invalid catalog");
  }
  // With 41 as the highest index the new one is 42. Gaps below the highest are not filled, so once
  // 255 is in use the call fails even if lower indexes are free.
  const int index = HighestIndex(catalog) + 1;
  if (index > kMaxScenarioIndex)
  {
    return Fail(storage, "ScenarioEditor: [Menu New] No free scenario identifier");
  }
  *newId = CKelmoraID::FromParts(kScenarioCategory, index, CKelmoraScenario::kIdType, 0);
  return true;
}

bool CreateNewScenario(const NewScenarioRequest& request, const EditorStorage& storage, CKelmoraID* newId)
{
  // This comes first because it is the step that tests whether the catalogue was built. From here
  // on newId holds the identifier even if a later step fails, so the caller must go by the return
  // value.
  if (!TakeNewScenarioId(storage, newId))
  {
    return false;
  }
  // The test for the file itself covers one that stands at the target path without its name being
  // in the catalogue; the export's final rename would replace it.
  if (CheckNewScenario(request, storage) != NewScenarioRefusal::kNone ||
      (!storage.database && std::filesystem::exists(ExportFilePath(storage.exports, request.name))))
  {
    return Fail(storage, "ScenarioEditor: [Menu New] Invalid request");
  }
  auto map = std::make_unique<CKelmoraScenarioMap>(*newId);
  // The map and its root object carry the same identifier. A root that the map refuses is still
  // owned here and deleted below; once inserted it belongs to the map, so the later failures leave
  // it alone.
  auto* root = new CKelmoraScenario(newId);
  if (!map->InsertObject(root))
  {
    delete root;
    return Fail(storage, "ScenarioEditor: [Menu New] Error creating scenario");
  }
  if (!CreateEmptyScenario(*root, map.get(), request.mapSize))
  {
    return Fail(storage, "ScenarioEditor: [Menu New] Error creating scenario");
  }
  if (!FillScenario(request, map.get()))
  {
    return Fail(storage, "ScenarioEditor: [Menu New] Error setting up scenario");
  }
  // Export or database follows from the storage alone here. A failed save has already logged its
  // reason, so Fail is not called again.
  return SaveScenario(*map, false, storage).ok;
}

bool IsNameOfAnotherScenario(const std::string& name, const EditorStorage& storage, const CKelmoraID& self,
                             const std::string& selfFile)
{
  // The scenario itself is its entry of the database, or its own file where
  // the editor keeps export files.
  return NameTaken(MakeCatalog(storage), name,
                   [&](const CScenarioCatalogEntry& entry)
                   {
                     // In a database the identifier alone tells the scenario itself. Among export
                     // files two can carry one identifier, so the path must match too: a copy
                     // under another path still counts as another scenario. The paths are compared
                     // as normalised text, which makes "exports/./A.sg" equal to "exports/A.sg"
                     // without touching the disk.
                     return entry.scenarioId == self &&
                            (storage.database || selfFile.empty() ||
                             std::filesystem::path(selfFile).lexically_normal() ==
                                 std::filesystem::path(entry.path.c_str()).lexically_normal());
                   });
}
}
