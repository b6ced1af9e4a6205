/*
 * Keeps the description of one scenario, guards its changes and streams it as a single record.
 * Setters that can refuse test their whole input before they assign, so a false answer leaves the
 * object as it was. Stream puts back the defaults before a read, then runs one chain of field
 * methods that serves both directions and stops at the first failure. Setters and stream share the
 * limit ranges and the map size test. The race order starts empty and needs two races before it
 * can be written. GetScenarioInfo reaches the object through the root of a map.
 */
#include "Scenario/CScenarioInfo.h"

#include "Data/Loading/LoadedTables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapSides.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// The ranges of the game's limits, shared by the editor's set-up and the stream.
struct LimitRange
{
  // Both ends belong to the range: for the unit limit 1 and 4 pass, 0 and 5 fail.
  int min;
  int max;
};
constexpr LimitRange kSpellLimit{1, 5};
constexpr LimitRange kUnitLimit{1, 4};
constexpr LimitRange kLeaderLimit{1, 10};
constexpr LimitRange kCityLimit{1, 5};

bool InRange(int value, LimitRange range)
{
  return value >= range.min && value <= range.max;
}

// Sized by kMaxRaces: raising that constant without adding names here would leave null entries,
// which StreamRaceOrder would pass on as field names.
constexpr const char* kPlayerFields[CScenarioInfo::kMaxRaces] = {"PLAYER_1", "PLAYER_2", "PLAYER_3",
                                                                 "PLAYER_4"};

bool Contains(const CScenarioInfo::RaceOrder& races, const LRaceCategory& race)
{
  return std::find(races.begin(), races.end(), race) != races.end();
}

bool HasDuplicates(const CScenarioInfo::RaceOrder& races)
{
  for (std::size_t i = 0; i < races.size(); ++i)
  {
    // Compares a race with the later ones only. For A, B, A the first pass finds the second A at
    // index 2; the last race searches an empty range.
    if (std::find(races.begin() + static_cast<std::ptrdiff_t>(i) + 1, races.end(), races[i]) != races.end())
    {
      return true;
    }
  }
  return false;
}

// A text's three strings under name and the suffixes _E, _G, _F; reading
// sets all three at once.
bool StreamLanguages(IKelmoraStream* stream, const char* name, CScenarioText* text)
{
  easy_string strings[3];
  // The order english, german, french must match the suffixes below: NAME is streamed as NAME_E,
  // NAME_G, NAME_F. Writing sends these strings, reading overwrites them.
  text->GetAll(&strings[0], &strings[1], &strings[2]);
  static constexpr const char* kSuffixes[3] = {"_E", "_G", "_F"};
  for (int i = 0; i < 3; ++i)
  {
    const std::string field = std::string(name) + kSuffixes[i];
    if (!StreamBoundedString(stream, field.c_str(), &strings[i]))
    {
      return false;
    }
  }
  // The text is set after all three strings have arrived, so a failure midway leaves it unchanged.
  if (stream->IsReading())
  {
    text->SetAll(strings[0].Get(), strings[1].Get(), strings[2].Get());
  }
  return true;
}
}

// m_id is declared ahead of the texts and so is ready when they are built from it. Plain members
// such as the limits have no value until Reset runs.
CScenarioInfo::CScenarioInfo(const CKelmoraID* id)
    : m_id(id != nullptr ? *id : CKelmoraID::Invalid()), m_name(m_id), m_description(m_id), m_briefing(m_id),
      m_winDebriefing(m_id), m_loseDebriefing(m_id)
{
  Reset();
}

void CScenarioInfo::Reset()
{
  for (CScenarioText* text : {&m_name, &m_description, &m_briefing, &m_winDebriefing, &m_loseDebriefing})
  {
    *text = CScenarioText(m_id);
  }
  m_briefAnimation = "";
  m_currentTurn = CTurnNumber(0);
  m_sourceM = false;
  m_creator = "Noname";
  m_mapSize = *GetAllowedMapSides().begin(); // the smallest side
  m_cityCount = 0;
  m_scenarioDifficulty = LDifficultyLevel::L_EASY;
  m_gameDifficulty = LDifficultyLevel::L_EASY;
  m_races.clear();
  m_campaign = CKelmoraID::Invalid();
  // The limits start at their upper ends, 5, 4, 10 and 5, so a new scenario is as open as the
  // ranges allow.
  m_maxSpell = kSpellLimit.max;
  m_maxUnit = kUnitLimit.max;
  m_maxLeader = kLeaderLimit.max;
  m_maxCity = kCityLimit.max;
}

CScenarioInfo::~CScenarioInfo() = default;

bool CScenarioInfo::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitScenarioInfo(mode, this);
}

void CScenarioInfo::GetRaceOrder(RaceOrder* out) const
{
  if (out != nullptr)
  {
    *out = m_races;
  }
}

bool CScenarioInfo::SetCurrentTurn(const CTurnNumber& turn)
{
  if (turn.Get() < 0 || !turn.IsValid())
  {
    return false;
  }
  m_currentTurn = turn;
  return true;
}

bool CScenarioInfo::SetGameDifficulty(const LDifficultyLevel& difficulty)
{
  if (!difficulty.IsBound())
  {
    return false;
  }
  m_gameDifficulty = difficulty;
  return true;
}

bool CScenarioInfo::SetScenarioDifficulty(const LDifficultyLevel& difficulty)
{
  if (!difficulty.IsBound())
  {
    return false;
  }
  m_scenarioDifficulty = difficulty;
  return true;
}

bool CScenarioInfo::IsReorderOf(const RaceOrder& races) const
{
  // Equal length, no duplicate and no unknown race together prove a permutation. With A, B, C in
  // place, C, A, B passes, A, A, B fails as a duplicate and A, B by its length. Two empty lists
  // pass.
  if (races.size() != m_races.size() || HasDuplicates(races))
  {
    return false;
  }
  for (const LRaceCategory& race : races)
  {
    if (!Contains(m_races, race))
    {
      return false;
    }
  }
  return true;
}

bool CScenarioInfo::SetRaceOrder(const RaceOrder& races)
{
  if (!IsReorderOf(races))
  {
    return false;
  }
  m_races = races;
  return true;
}

// Unlike SetRaceOrder this ignores the current order, so it can bring in other races.
bool CScenarioInfo::ResetRaceOrder(const RaceOrder& races)
{
  if (races.size() < 2 || races.size() > static_cast<std::size_t>(kMaxRaces) || HasDuplicates(races))
  {
    return false;
  }
  for (const LRaceCategory& race : races)
  {
    if (!race.IsBound())
    {
      return false;
    }
  }
  m_races = races;
  return true;
}

void CScenarioInfo::SetName(const char* english, const char* german, const char* french)
{
  m_name.SetAll(english, german, french);
}

void CScenarioInfo::SetDescription(const char* english, const char* german, const char* french)
{
  m_description.SetAll(english, german, french);
}

void CScenarioInfo::SetBriefing(const char* english, const char* german, const char* french)
{
  m_briefing.SetAll(english, german, french);
}

// The conditional yields the member itself, not a copy, so SetAll changes the stored text.
void CScenarioInfo::SetDebriefing(bool won, const char* english, const char* german, const char* french)
{
  (won ? m_winDebriefing : m_loseDebriefing).SetAll(english, german, french);
}

void CScenarioInfo::SetBriefAnimation(const char* name)
{
  // Null becomes an empty name. The position and length take the first kMaxLength bytes, or the
  // whole name when it is shorter.
  m_briefAnimation = std::string(name != nullptr ? name : "", 0, CScenarioText::kMaxLength).c_str();
}

void CScenarioInfo::SetCreator(const char* creator)
{
  // A creator of 25 bytes keeps its first 20. The text is copied into the std::string before
  // m_creator changes, which StreamCreator needs when it passes the member's own buffer.
  m_creator = std::string(creator != nullptr ? creator : "", 0, kMaxCreatorLength).c_str();
}

bool CScenarioInfo::IsValidMapSize(int size)
{
  return IsAllowedMapSide(size);
}

bool CScenarioInfo::SetMapSize(int size)
{
  if (!IsValidMapSize(size))
  {
    return false;
  }
  m_mapSize = size;
  return true;
}

bool CScenarioInfo::SetLimits(int maxSpell, int maxUnit, int maxLeader, int maxCity)
{
  // All four are tested before the first assignment: 5, 4, 10, 6 fails on the city limit and
  // changes none. The arguments are plain integers in the order spell, unit, leader, city, so a
  // swapped pair still compiles.
  if (!InRange(maxSpell, kSpellLimit) || !InRange(maxUnit, kUnitLimit) || !InRange(maxLeader, kLeaderLimit) ||
      !InRange(maxCity, kCityLimit))
  {
    return false;
  }
  m_maxSpell = maxSpell;
  m_maxUnit = maxUnit;
  m_maxLeader = maxLeader;
  m_maxCity = maxCity;
  return true;
}

bool CScenarioInfo::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // A read starts from the defaults: a failed one leaves none of the old values.
  if (env != nullptr && env->IsReading())
  {
    Reset();
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CScenarioInfo::StreamFields(IKelmoraStream* stream)
{
  // One chain keeps the fields in the same order for writing and reading. After a failed read the
  // fields before the failure hold new values and the later ones the defaults from Reset.
  return StreamId(stream) && stream->StreamId("CAMPAIGN", &m_campaign) &&
         stream->StreamBool("SOURCE_M", &m_sourceM) && stream->StreamInt("QTY_CITIES", &m_cityCount) &&
         StreamTexts(stream) && StreamTurn(stream, "CUR_TURN", &m_currentTurn) && StreamLimits(stream) &&
         StreamMapSize(stream) && StreamDifficulty(stream, "DIFFSCEN", &m_scenarioDifficulty) &&
         StreamDifficulty(stream, "DIFFGAME", &m_gameDifficulty) && StreamCreator(stream) &&
         StreamRaceOrder(stream);
}

bool CScenarioInfo::StreamId(IKelmoraStream* stream)
{
  return StreamOwnId(stream, "INFO_ID", m_id);
}

bool CScenarioInfo::StreamTexts(IKelmoraStream* stream)
{
  // The five texts take three fields each, while BRIEF_ANIM is a single field for all languages.
  return StreamLanguages(stream, "NAME", &m_name) && StreamLanguages(stream, "DESC", &m_description) &&
         StreamLanguages(stream, "BRIEFING", &m_briefing) &&
         StreamBoundedString(stream, "BRIEF_ANIM", &m_briefAnimation) &&
         StreamLanguages(stream, "DEBUNKW", &m_winDebriefing) &&
         StreamLanguages(stream, "DEBUNKL", &m_loseDebriefing);
}

bool CScenarioInfo::StreamLimits(IKelmoraStream* stream)
{
  // The ranges are those of SetLimits, so limits accepted there can be written and read back.
  return StreamIntInRange(stream, "MAX_UNIT", &m_maxUnit, kUnitLimit.min, kUnitLimit.max) &&
         StreamIntInRange(stream, "MAX_SPELL", &m_maxSpell, kSpellLimit.min, kSpellLimit.max) &&
         StreamIntInRange(stream, "MAX_LEADER", &m_maxLeader, kLeaderLimit.min, kLeaderLimit.max) &&
         StreamIntInRange(stream, "MAX_CITY", &m_maxCity, kCityLimit.min, kCityLimit.max);
}

bool CScenarioInfo::StreamMapSize(IKelmoraStream* stream)
{
  // Works on a copy, so a refused size never reaches m_mapSize.
  int size = m_mapSize;
  if (!stream->StreamInt("MAP_SIZE", &size))
  {
    return false;
  }
  if (!IsValidMapSize(size))
  {
    RecordStreamError(stream, "Invalid map size");
    return false;
  }
  m_mapSize = size;
  return true;
}

bool CScenarioInfo::StreamCreator(IKelmoraStream* stream)
{
  if (!StreamBoundedString(stream, "CREATOR", &m_creator))
  {
    return false;
  }
  // A longer creator from the stream is cut, not refused. Writing does not come here, since
  // SetCreator and the default keep the member within the limit.
  if (m_creator.Length() > kMaxCreatorLength)
  {
    SetCreator(m_creator.c_str());
  }
  return true;
}

bool CScenarioInfo::StreamDifficulty(IKelmoraStream* stream, const char* name, LDifficultyLevel* difficulty)
{
  if (stream->IsWriting() && !difficulty->IsBound())
  {
    // A difficulty set before the game data was loaded could not be read back.
    RecordStreamError(stream, "Invalid difficulty '%d', field '%s'", difficulty->GetId(), name);
    return false;
  }
  // Writing stores this identifier; reading replaces it with the stored one, which is then looked
  // up in the table.
  uint8_t value = static_cast<uint8_t>(difficulty->GetId());
  if (!stream->StreamByte(name, &value))
  {
    return false;
  }
  if (stream->IsWriting())
  {
    return true;
  }
  const LDifficultyLevelTable* table = LoadedTable(&CGlobalData::GetDifficultyLevels);
  // A missing table is not an error of its own: the default-made level goes through the same
  // IsBound test as an identifier the table does not know.
  const LDifficultyLevel found = table != nullptr ? table->FindById(value) : LDifficultyLevel();
  if (!found.IsBound())
  {
    RecordStreamError(stream, "Invalid difficulty '%d', field '%s'", value, name);
    return false;
  }
  *difficulty = found;
  return true;
}

bool CScenarioInfo::StreamRaceOrder(IKelmoraStream* stream)
{
  RaceOrder races;
  for (int i = 0; i < kMaxRaces; ++i)
  {
    const bool listed = static_cast<std::size_t>(i) < m_races.size();
    // Slots past the end of the order are sent as kNoRace: two races with identifiers 1 and 2 are
    // written as 1, 2, 99, 99.
    uint8_t value = listed ? static_cast<uint8_t>(m_races[static_cast<std::size_t>(i)].GetId()) : kNoRace;
    if (!stream->StreamByte(kPlayerFields[i], &value))
    {
      return false;
    }
    // An empty slot is skipped on reading and leaves no gap: 1, 99, 2, 99 gives an order of two
    // races, taken from PLAYER_1 and PLAYER_3.
    if (stream->IsWriting() || value == kNoRace)
    {
      continue;
    }
    const LRaceCategoryTable* table = LoadedTable(&CGlobalData::GetRaceCategories);
    const LRaceCategory race = table != nullptr ? table->FindById(value) : LRaceCategory();
    if (!race.IsBound())
    {
      RecordStreamError(stream, "Invalid race '%d', field '%s'", value, kPlayerFields[i]);
      return false;
    }
    if (Contains(races, race))
    {
      RecordStreamError(stream, "Duplicate race '%d', field '%s'", value, kPlayerFields[i]);
      return false;
    }
    races.push_back(race);
  }
  // The number is tested in both directions, so an order with fewer than two races cannot be saved
  // either.
  const RaceOrder& result = stream->IsWriting() ? m_races : races;
  if (result.size() < 2 || result.size() > static_cast<std::size_t>(kMaxRaces))
  {
    RecordStreamError(stream, "Invalid number of races '%d'", static_cast<int>(result.size()));
    return false;
  }
  if (stream->IsReading())
  {
    // Races are collected in the local list until all slots and the number have passed; a failure
    // before this leaves m_races alone.
    m_races = races;
  }
  return true;
}

CScenarioInfo* GetScenarioInfo(const IKelmoraObjectMap* map)
{
  const CKelmoraScenario* root = GetScenarioRoot(map);
  return root != nullptr ? FindObjectAs<CScenarioInfo>(map, root->GetInfoId()) : nullptr;
}

bool CScenarioInfo::AddRaceToOrder(const LRaceCategory& race)
{
  // There is no lower bound here: an order built race by race passes through a single race, which
  // ResetRaceOrder would refuse and StreamRaceOrder reports as an error.
  if (!race.IsBound() || Contains(m_races, race) || m_races.size() >= static_cast<std::size_t>(kMaxRaces))
  {
    return false;
  }
  m_races.push_back(race);
  return true;
}
