/*
 * Turns a parsed scenario description into a live object map, and saves such a map to the scenario
 * database or exports it to a file. One Builder serves one build: it makes the root first, because
 * later steps take identifiers from it, then the information, the terrain and the described
 * objects, and last the lists, fogs and plan that follow from those objects. The steps share the
 * map and the list of described objects. A step that fails leaves its reason in the caller's error
 * string and ends the build without a result. The game data must be loaded beforehand, because
 * names are looked up in its tables.
 */
#include "Content/Scenarios/ScenarioBuilder.h"

#include "Base/Random.h"
#include "Content/Scenarios/CFieldStreamEnv.h"
#include "Content/Tables/ContentFiles.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/StreamClassRegistry.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace
{
// Gives build errors the same "line N: reason" form as the errors of the parser and of the field
// stream, so the caller sees one format.
std::string At(int line, const std::string& reason)
{
  return "line " + std::to_string(line) + ": " + reason;
}

// The land and ground of a terrain letter: upper case plain, lower case
// forest of a race's land (H human, D dwarf, E heretic, U undead, N
// neutral); '~' water and '^' mountains are neutral.
bool CellOfLetter(char letter, const LTerrainCategory** terrain, const LGroundCategory** ground)
{
  static const std::map<char, const LTerrainCategory*> kLands = {{'H', &LTerrainCategory::L_HU},
                                                                 {'D', &LTerrainCategory::L_DW},
                                                                 {'E', &LTerrainCategory::L_HE},
                                                                 {'U', &LTerrainCategory::L_UN},
                                                                 {'N', &LTerrainCategory::L_NE}};
  // '.' is a second spelling of the neutral plain that 'N' also gives.
  if (letter == '~' || letter == '^' || letter == '.')
  {
    *terrain = &LTerrainCategory::L_NE;
    *ground = letter == '~'   ? &LGroundCategory::L_WATER
              : letter == '^' ? &LGroundCategory::L_MOUNTAIN
                              : &LGroundCategory::L_PLAIN;
    return true;
  }
  // A lower case letter is looked up by its upper case form: 'h' finds the land of 'H' and gets
  // forest, while 'H' itself gets plain. A letter such as 'x' finds no land, and both outputs are
  // then left untouched.
  const bool forest = letter >= 'a' && letter <= 'z';
  const auto land = kLands.find(forest ? static_cast<char>(letter - 'a' + 'A') : letter);
  if (land == kLands.end())
  {
    return false;
  }
  *terrain = land->second;
  *ground = forest ? &LGroundCategory::L_FOREST : &LGroundCategory::L_PLAIN;
  return true;
}

// A number of one or two digits.
bool SmallNumber(const std::string& text, int* value)
{
  // With at most two characters, testing the first and the last covers the whole text. "7" and
  // "12" pass; "-1", "1x" and "123" are refused.
  if (text.empty() || text.size() > 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text.back())))
  {
    return false;
  }
  *value = std::atoi(text.c_str());
  return true;
}

// Splits at runs of spaces and tabs, so repeated or outer blanks never yield an empty word; a
// blank text yields no words.
std::vector<std::string> Words(const std::string& text)
{
  std::vector<std::string> words;
  std::size_t start = text.find_first_not_of(" \t");
  while (start != std::string::npos)
  {
    const std::size_t end = text.find_first_of(" \t", start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(" \t", end);
  }
  return words;
}

// Holds the state of a single build. Build moves the finished map out, so an instance must not be
// used for a second one.
class Builder
{
public:
  Builder(const ScenarioDescription& description, std::string* error) : m_in(description), m_error(error) {}

  std::unique_ptr<CKelmoraScenarioMap> Build()
  {
    // The identifier is ten characters: index 1 with number 255 gives "S001SC00ff". The index is
    // padded in decimal, the number in hexadecimal.
    char id[16];
    std::snprintf(id, sizeof id, "S%03dSC%04x", m_in.index, m_in.number);
    const CKelmoraID scenarioId(id);
    m_map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
    m_root = new CKelmoraScenario(&scenarioId);
    // Every slot gets its container identifier before any container exists; Container later reads
    // it back from the root to look for or create the object.
    for (int slot = 0; slot < CKelmoraScenario::kContainerCount; ++slot)
    {
      m_root->SetContainerId(slot, CKelmoraScenario::MakeContainerId(scenarioId, slot));
    }
    m_map->InsertObject(m_root);
    // The order matters: the lists, the fogs and the plan are worked out from m_objects, which
    // ReadObjects fills. The chain stops at the first step that fails, and the unfinished map is
    // then destroyed with the Builder.
    if (!BuildInfo() || !BuildTerrain() || !ReadObjects() || !AddContainers() || !AddFogs() || !BuildPlan())
    {
      return nullptr;
    }
    // The move is needed because m_map is a member: a unique_ptr cannot be copied, and a member is
    // not moved implicitly on return.
    return std::move(m_map);
  }

private:
  bool Fail(const std::string& reason)
  {
    *m_error = reason;
    return false;
  }

  // Settings are applied in the order of the description, after the map size, and the first one
  // refused ends the build.
  bool BuildInfo()
  {
    auto* info = new CScenarioInfo(m_root->GetInfoId());
    m_map->InsertObject(info);
    info->SetMapSize(m_in.side);
    // Our scenarios are made by our own tools, as the editor makes one: the
    // game's lists do not call them imported.
    info->SetSourceM(true);
    for (const ScenarioDescription::Setting& setting : m_in.settings)
    {
      if (!ApplySetting(info, setting))
      {
        return false;
      }
    }
    return true;
  }

  // The key, matched exactly and in its case, selects a branch. Each branch either applies the
  // value and returns true, or fails with the line of the setting.
  bool ApplySetting(CScenarioInfo* info, const ScenarioDescription::Setting& setting)
  {
    const std::string& key = setting.key;
    std::string texts[3];
    using TextSetter = void (CScenarioInfo::*)(const char*, const char*, const char*);
    // Maps a key to the member function that stores its three texts, so these settings share one
    // path. The debriefing stays apart because its setter also takes whether the scenario was won.
    static const std::map<std::string, TextSetter> kTexts = {{"name", &CScenarioInfo::SetName},
                                                             {"description", &CScenarioInfo::SetDescription},
                                                             {"briefing", &CScenarioInfo::SetBriefing}};
    if (kTexts.count(key) != 0 || key == "won" || key == "lost")
    {
      const std::string problem = SplitLanguageTexts(setting.value, texts);
      if (!problem.empty())
      {
        return Fail(At(setting.line, key + " " + problem));
      }
      if (kTexts.count(key) != 0)
      {
        (info->*kTexts.at(key))(texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
      }
      else
      {
        info->SetDebriefing(key == "won", texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
      }
      return true;
    }
    const std::vector<std::string> words = Words(setting.value);
    if (key == "creator")
    {
      info->SetCreator(setting.value.c_str());
      return true;
    }
    // The names are only collected here; ResetRaceOrder judges the list as a whole, and its
    // refusal becomes the error.
    if (key == "races")
    {
      CScenarioInfo::RaceOrder races;
      for (const std::string& word : words)
      {
        races.push_back(LoadedTable(&CGlobalData::GetRaceCategories)->FindByName(word.c_str()));
      }
      return info->ResetRaceOrder(races) || Fail(At(setting.line, "races needs 2 to 4 different race names"));
    }
    // One value sets both the scenario's and the game's difficulty. The name must be bound to a
    // table entry before either setter is called.
    if (key == "difficulty")
    {
      const LDifficultyLevel level =
          LoadedTable(&CGlobalData::GetDifficultyLevels)->FindByName(setting.value.c_str());
      return (level.IsBound() && info->SetScenarioDifficulty(level) && info->SetGameDifficulty(level)) ||
             Fail(At(setting.line, "unknown difficulty '" + setting.value + "'"));
    }
    if (key == "campaign")
    {
      const CKelmoraID campaign(setting.value.c_str());
      if (setting.value.size() != 10 || !campaign.IsValid())
      {
        return Fail(At(setting.line, "campaign needs an identifier"));
      }
      info->SetCampaignId(campaign);
      return true;
    }
    if (key == "limits")
    {
      // The count is checked first, and the loop stops as soon as good is false, so words[i] is
      // never read past its end. A line like "5 5 3" fails on the count, "5 5 3 x" on the last
      // word.
      int values[4] = {};
      bool good = words.size() == 4;
      for (std::size_t i = 0; good && i < 4; ++i)
      {
        good = SmallNumber(words[i], &values[i]);
      }
      return (good && info->SetLimits(values[0], values[1], values[2], values[3])) ||
             Fail(At(setting.line, "limits needs spell, unit, leader and city levels"));
    }
    return Fail(At(setting.line, "unknown setting '" + key + "'"));
  }

  bool BuildTerrain()
  {
    auto* map = new CKelmoraMap(m_root->GetMapId());
    m_map->InsertObject(map);
    map->SetSide(m_in.side);
    // Blocks covering the whole map must be inserted before the cells are painted, because
    // FindBlock below looks them up in the object map. Each block is named by its first cell.
    for (int y = 0; y < m_in.side; y += CKelmoraMapBlock::kHeight)
    {
      for (int x = 0; x < m_in.side; x += CKelmoraMapBlock::kWidth)
      {
        const CKelmoraID blockId = map->MakeMapBlockId({x, y});
        m_map->InsertObject(new CKelmoraMapBlock(&blockId));
      }
    }
    for (int y = 0; y < m_in.side; ++y)
    {
      for (int x = 0; x < m_in.side; ++x)
      {
        // Relies on the description holding exactly side rows of side letters, which the parser
        // enforces; the indexing itself has no bounds check.
        const LTerrainCategory* terrain = nullptr;
        const LGroundCategory* ground = nullptr;
        if (!CellOfLetter(m_in.terrain[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], &terrain,
                          &ground))
        {
          // Rows and cells are reported counting from 1, and by terrain row rather than by file
          // line, because the description keeps no line numbers for the terrain.
          return Fail("terrain row " + std::to_string(y + 1) + ", cell " + std::to_string(x + 1) +
                      ": unknown terrain letter");
        }
        // Ground and terrain are separate fields of one cell word: the inner call sets the ground
        // in an empty word, the outer one adds the terrain.
        const uint32_t word = MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kGround, ground->GetId()),
                                               MapCellWord::kTerrain, terrain->GetId());
        map->FindBlock({x, y}, m_map.get())->SetWord({x, y}, word);
      }
    }
    // The variants of the tiles are drawn at random: from the same seed for
    // one scenario, so that a description always builds the same map.
    SeedRandomCrt(static_cast<unsigned>(m_in.index << 16 | m_in.number));
    // Tiles are updated only once every cell has its word. The fixed row by row order matters as
    // much as the seed, since the draws are consumed in sequence. Index 1 with number 2 seeds with
    // 65538.
    for (int y = 0; y < m_in.side; ++y)
    {
      for (int x = 0; x < m_in.side; ++x)
      {
        map->UpdateCellTiles({x, y}, true, m_map.get());
      }
    }
    return true;
  }

  // Creates each described object by class name, inserts it into the map and only then lets it
  // read its fields, so that it already belongs to the map while it streams.
  bool ReadObjects()
  {
    for (const ScenarioDescription::Object& described : m_in.objects)
    {
      // The class is requested under the raw type name that Microsoft's C++ runtime uses for a
      // class: CKelUnit becomes ".?AVCKelUnit@@".
      const std::string className = ".?AV" + described.className + "@@";
      const CKelmoraID id(described.id.c_str());
      IKelScenarioObject* object = nullptr;
      if (!CreateStreamObject(className.c_str(), &id, &object))
      {
        return Fail(At(described.line, "no class " + described.className + " for " + described.id));
      }
      // Besides repeats within the description, this catches an identifier already taken by the
      // root, the information, the map or one of its blocks, which were inserted earlier.
      if (m_map->FindObject(&id) != nullptr || !m_map->InsertObject(object))
      {
        // The map did not take this object, so it must be freed here. Once inserted, an object
        // must not be deleted by the Builder.
        delete object;
        return Fail(At(described.line, "identifier " + described.id + " used twice"));
      }
      CFieldStreamEnv env(described);
      const bool read = object->Stream(m_map.get(), &env);
      // An object can fail by returning false or by leaving an error in the stream. The stream's
      // text is preferred because it names the exact field line.
      if (!read || env.HasError())
      {
        return Fail(env.HasError() ? env.GetError()
                                   : At(described.line, described.id + " refused its fields"));
      }
      // Success alone is not enough: an object may stop reading early, and an extra or misplaced
      // field at the end of the block would otherwise pass unnoticed.
      if (!env.IsComplete())
      {
        return Fail(At(described.line, described.id + " has fields left over"));
      }
      m_objects.push_back(object);
    }
    return true;
  }

  // Inserts an empty container of the slot unless one was described.
  template <class T> T* Container(int slot)
  {
    // Null means that the description supplied this container itself. Callers then leave it as it
    // is and add nothing to it.
    if (m_map->FindObject(m_root->GetContainerId(slot)) != nullptr)
    {
      return nullptr;
    }
    auto* container = new T(m_root->GetContainerId(slot));
    m_map->InsertObject(container);
    return container;
  }

  // Reads a container from a made-up block of fields.
  bool ReadContainer(int slot, IKelScenarioObject* container, const std::vector<std::string>& ids,
                     const char* field)
  {
    ScenarioDescription::Object block;
    block.fields.push_back({"COUNT", std::to_string(ids.size()), 0});
    for (const std::string& id : ids)
    {
      block.fields.push_back({field, id, 0});
    }
    // The stream keeps a reference to the block, so the block must stay alive and unchanged until
    // the reading is over.
    CFieldStreamEnv env(block);
    return container->Stream(m_map.get(), &env) ||
           Fail(std::string("the ") + CKelmoraScenario::GetContainerName(slot) +
                " container refused its members");
  }

  // Picks described objects by their dynamic type, so classes derived from T count too. The order
  // is that of the description, and the pointers stay usable only while the objects live in the
  // map.
  template <class T> std::vector<const CKelmoraID*> IdsOf() const
  {
    std::vector<const CKelmoraID*> ids;
    for (IKelScenarioObject* object : m_objects)
    {
      if (dynamic_cast<T*>(object) != nullptr)
      {
        ids.push_back(object->GetId());
      }
    }
    return ids;
  }

  // Creates the lists the description left out and fills them from the described objects. After
  // the first refusal good stays false and no further checked Add is called, while the remaining
  // lists are still created; one error then covers them all.
  bool AddContainers()
  {
    IKelmoraObjectMap* map = m_map.get();
    bool good = true;
    if (auto* list = Container<CFortificationList>(CKelmoraScenario::FORTS))
    {
      for (const CKelmoraID* id : IdsOf<CFortification>())
        good = good && list->Add(map, nullptr, *id);
    }
    if (auto* list = Container<CKelUnitList>(CKelmoraScenario::UNITS))
    {
      for (const CKelmoraID* id : IdsOf<CKelUnit>())
        good = good && list->Add(map, *id);
    }
    if (auto* list = Container<CKelStackList>(CKelmoraScenario::STACKS))
    {
      for (const CKelmoraID* id : IdsOf<CKelStack>())
        good = good && list->Add(map, *id);
    }
    if (auto* list = Container<CKelItemList>(CKelmoraScenario::ITEMS))
    {
      for (const CKelmoraID* id : IdsOf<CKelItem>())
        good = good && list->Add(map, nullptr, *id);
    }
    if (auto* list = Container<CKelBagList>(CKelmoraScenario::BAGS))
    {
      for (const CKelmoraID* id : IdsOf<CKelBag>())
        good = good && list->Add(map, nullptr, *id);
    }
    // These five lists share the same form of Add, so one template serves them; the lists written
    // out around them take other arguments.
    AddEach<CKelLandmarkList, CKelLandmark>(CKelmoraScenario::LMARKS, &good);
    AddEach<CKelRoadList, CKelRoad>(CKelmoraScenario::ROADS, &good);
    AddEach<CKelSiteList, CKelSite>(CKelmoraScenario::SITES, &good);
    AddEach<CKelRuinList, CKelRuin>(CKelmoraScenario::RUINS, &good);
    AddEach<CKelCrystalList, CKelCrystal>(CKelmoraScenario::CRYSTALS, &good);
    if (auto* list = Container<CKelTombList>(CKelmoraScenario::TOMBS))
    {
      for (const CKelmoraID* id : IdsOf<CKelTomb>())
        good = good && list->AddTomb(nullptr, *id);
    }
    if (auto* list = Container<CKelRodList>(CKelmoraScenario::RODS))
    {
      for (const CKelmoraID* id : IdsOf<CKelRod>())
        good = good && list->AddRod(map, nullptr, *id);
    }
    if (auto* list = Container<CScenarioHintList>(CKelmoraScenario::HINTS))
    {
      for (const CKelmoraID* id : IdsOf<CScenarioHint>())
        list->Add(*id);
    }
    if (!good)
    {
      return Fail("an object is listed twice or refused by its list");
    }
    // The player list is filled by streaming made-up fields into it instead of by adding members
    // one at a time.
    if (auto* list = Container<CKelPlayerList>(CKelmoraScenario::PLAYERS))
    {
      std::vector<std::string> ids;
      // Room for the ten characters of an identifier and the final zero. Reusing the buffer is
      // fine, because each push makes its own string.
      char text[11];
      for (const CKelmoraID* id : IdsOf<CKelPlayer>())
        ids.push_back(id->ToString(text));
      if (!ReadContainer(CKelmoraScenario::PLAYERS, list, ids, "PLAYER_ID"))
        return false;
    }
    // These are inserted empty; nothing in the described objects is used to fill them.
    Container<CKelSpellEffects>(CKelmoraScenario::SPELLS);
    Container<CKelSpellCast>(CKelmoraScenario::CASTS);
    Container<CKelDiplomacy>(CKelmoraScenario::DIPLO);
    // The mission cannot be worked out from other objects, so a description without one is
    // refused.
    if (m_map->FindObject(m_root->GetMissionId()) == nullptr)
    {
      return Fail("the scenario needs its CKelMission object");
    }
    // The count comes from the described cities, not from the list, so it is also set when the
    // description brings its own city list.
    if (auto* info = FindObjectAs<CScenarioInfo>(map, m_root->GetInfoId()))
    {
      info->SetCityCount(static_cast<int>(IdsOf<CFortification>().size()));
    }
    return true;
  }

  // Does nothing when the list was described. The result is gathered through good, which keeps an
  // earlier refusal.
  template <class List, class Element> void AddEach(int slot, bool* good)
  {
    if (auto* list = Container<List>(slot))
    {
      for (const CKelmoraID* id : IdsOf<Element>())
        *good = *good && list->Add(nullptr, *id);
    }
  }

  // Each player's fog: everything hidden but the land around its cities.
  bool AddFogs()
  {
    for (IKelScenarioObject* object : m_objects)
    {
      const auto* player = dynamic_cast<CKelPlayer*>(object);
      // Players without a fog identifier are skipped, and so are those whose fog was described, so
      // a hand-written fog is kept.
      if (player == nullptr || player->GetFogId() == nullptr ||
          m_map->FindObject(player->GetFogId()) != nullptr)
      {
        continue;
      }
      auto* fog = new CKelmoraMapFog(player->GetFogId());
      m_map->InsertObject(fog);
      fog->SetPlayerId(player->GetId());
      fog->SetSide(m_in.side);
      // The whole map is hidden first and the surroundings of cities are opened afterwards; the
      // other way round, this call would cover them again.
      fog->SetFogArea(true, {0, 0, m_in.side, m_in.side}, nullptr);
      for (IKelScenarioObject* owned : m_objects)
      {
        const auto* city = dynamic_cast<CFortification*>(owned);
        if (city != nullptr && CKelmoraID::Equal(city->GetOwnerId(), player->GetId()))
        {
          // The square around the city is cut off at the map edges. On a map of side 48, a city at
          // 3,45 opens the area from 0,39 to 9,48.
          const MapPosition& at = *city->GetPosition();
          constexpr int kSight = 6;
          fog->SetFogArea(false,
                          {std::max(at.x - kSight, 0), std::max(at.y - kSight, 0),
                           std::min(at.x + kSight, m_in.side), std::min(at.y + kSight, m_in.side)},
                          nullptr);
        }
      }
    }
    return true;
  }

  // A described plan is kept unchanged. Otherwise every described map element is entered, and this
  // is where overlaps and positions off the map are found.
  bool BuildPlan()
  {
    auto* plan = Container<CKelmoraPlan>(CKelmoraScenario::PLAN);
    if (plan == nullptr)
    {
      return true;
    }
    plan->SetSide(m_in.side);
    for (IKelScenarioObject* object : m_objects)
    {
      const auto* element = dynamic_cast<IMapElement*>(object);
      // Objects that are no map elements, and elements whose identifier type has no table in the
      // plan, take up no place and are passed over.
      if (element == nullptr ||
          CKelmoraPlan::GetTableOfType(object->GetId()->GetType()) == CKelmoraPlan::TableKind::None)
      {
        continue;
      }
      if (!plan->AddElement(element))
      {
        char text[11];
        return Fail(std::string(object->GetId()->ToString(text)) +
                    " overlaps another element or leaves the map");
      }
    }
    return true;
  }

  // The description is only referred to, so it must outlive the Builder.
  const ScenarioDescription& m_in;
  std::string* m_error;
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  // Owned by m_map and kept here as a shortcut to the container identifiers.
  CKelmoraScenario* m_root = nullptr;
  // Described objects only, in their order and owned by the map. Lists, fogs and the plan made by
  // the Builder are never added, so the loops over it see just what the description named.
  std::vector<IKelScenarioObject*> m_objects;
};
}

std::unique_ptr<CKelmoraScenarioMap> BuildScenario(const ScenarioDescription& description, std::string* error)
{
  // Checked up front because the settings and the objects depend on the loaded tables.
  if (CGlobalData::Get() == nullptr)
  {
    *error = "the game data is not loaded";
    return nullptr;
  }
  return Builder(description, error).Build();
}

bool WriteScenarioToDatabase(CKelmoraScenarioMap& map, const std::string& folder, std::string* error)
{
  // Commit is reached only when the whole map has streamed. Both must succeed, and the stream's
  // own error is preferred to the general one.
  CKelStreamEnvDB env(map.GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.c_str());
  if (!map.Stream(&env) || !env.Commit())
  {
    *error = env.HasError() ? env.GetError() : "the scenario database refused the scenario";
    return false;
  }
  return true;
}

bool ExportScenario(CKelmoraScenarioMap& map, const std::string& path, std::string* error)
{
  // Declared before the stream that receives its data, so it is destroyed after it. Without
  // scenario information the block keeps its initial contents.
  CSaveDescriptionBlock block;
  if (const CScenarioInfo* info = FindObjectAs<CScenarioInfo>(&map, GetScenarioRoot(&map)->GetInfoId()))
  {
    block.SetScenarioInfo(*info);
  }
  CKelStreamEnvFile env(path.c_str(), map.GetScenarioId(), block.Data());
  if (!map.Stream(&env))
  {
    *error = env.HasError() ? env.GetError() : "the export refused the scenario";
    return false;
  }
  return true;
}

// Each stage leaves its own reason in *error, and the first that fails ends the chain.
std::unique_ptr<CKelmoraScenarioMap> BuildScenarioFromFile(const std::string& path, std::string* error)
{
  std::string text;
  if (!ReadWholeFile(path, text))
  {
    *error = "cannot be read";
    return nullptr;
  }
  ScenarioDescription description;
  if (!ParseScenarioDescription(text, &description, error))
  {
    return nullptr;
  }
  return BuildScenario(description, error);
}
