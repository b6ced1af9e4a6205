/*
 * Holds the state of one player and creates, edits, saves and loads it. A player gets its content
 * in one of two ways: InitNew fills a fresh one and inserts its spells, fog and buildings into the
 * object map, or Stream reads one back. Those companions are separate objects, and the player
 * keeps only their identifiers. Setters check their input and return false without a change when
 * they refuse it; the visitor argument is not used here. Lord and race types are looked up in the
 * loaded game data on each request, not cached.
 */
#include "Scenario/Players/CKelPlayer.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// StreamSpies walks these names by index up to kMaxSpies, so a larger limit needs more names here.
constexpr const char* kSpyFields[CKelPlayer::kMaxSpies] = {"SPY_1", "SPY_2", "SPY_3"};

// A null identifier gives null, so callers can pass an unset owner pointer straight in.
const TLordType* FindLordType(const CKelmoraID* id)
{
  return id != nullptr ? FindRecord<TLordType>(LoadedTable(&CGlobalData::GetLords), *id) : nullptr;
}

const TRaceType* FindRaceType(const CKelmoraID* id)
{
  return id != nullptr ? FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *id) : nullptr;
}

// A required identifier held in an owner pointer, which reading fills.
bool StreamOwnedId(IKelmoraStream* stream, const char* name, OwnerPtr<CKelmoraID>& id)
{
  // The stream needs an object to work on. When writing, an identifier that was never set is
  // therefore sent as a default one, not skipped.
  if (!id)
  {
    id.Reset(new CKelmoraID());
  }
  return stream->StreamId(name, id.Get());
}
}

// The player's whole state. An empty owner pointer means that the value has not been set yet,
// which the pointer getters pass on as null; the race pointer also serves as the mark of a
// complete player.
struct CKelPlayer::Record
{
  explicit Record(const CKelmoraID& playerId) : id(playerId) { bank.Clear(); }

  CKelmoraID id;
  OwnerPtr<CScenarioText> name;
  OwnerPtr<CScenarioText> description;
  int face = 0;
  OwnerPtr<CKelmoraID> race;
  OwnerPtr<CKelmoraID> lord;
  OwnerPtr<LAttitudesCategory> attitude;
  int qtyBreaks = 0;
  OwnerPtr<CKelmoraID> fog;
  OwnerPtr<CKelmoraID> knownSpells;
  OwnerPtr<CKelmoraID> buildings;
  OwnerPtr<CTurnNumber> researchTurn;
  OwnerPtr<CTurnNumber> constructionTurn;
  SpySet spies;
  CCurrency bank;
};

CKelPlayer::CKelPlayer(const CKelmoraID* id)
    : m_record(new Record(id != nullptr ? *id : CKelmoraID::Invalid()))
{
}

CKelPlayer::~CKelPlayer() = default;

const CKelmoraID* CKelPlayer::GetId() const
{
  return &m_record->id;
}

const char* CKelPlayer::GetName() const
{
  // The text object exists only after SetName, InitNew or the start of a read.
  return CScenarioText::TextOf(m_record->name.Get());
}

const char* CKelPlayer::GetDescription() const
{
  return CScenarioText::TextOf(m_record->description.Get());
}

const CCurrency& CKelPlayer::GetBank() const
{
  return m_record->bank;
}

int CKelPlayer::GetQtyBreaks() const
{
  return m_record->qtyBreaks;
}

int CKelPlayer::GetFace() const
{
  return m_record->face;
}

const LAttitudesCategory* CKelPlayer::GetAttitude() const
{
  return m_record->attitude.Get();
}

const CTurnNumber* CKelPlayer::GetResearchTurn() const
{
  return m_record->researchTurn.Get();
}

const CTurnNumber* CKelPlayer::GetConstructionTurn() const
{
  return m_record->constructionTurn.Get();
}

const CKelmoraID* CKelPlayer::GetRaceId() const
{
  return m_record->race.Get();
}

const CKelmoraID* CKelPlayer::GetLordId() const
{
  return m_record->lord.Get();
}

const CKelmoraID* CKelPlayer::GetFogId() const
{
  return m_record->fog.Get();
}

const CKelmoraID* CKelPlayer::GetKnownSpellsId() const
{
  return m_record->knownSpells.Get();
}

const CKelmoraID* CKelPlayer::GetBuildingsId() const
{
  return m_record->buildings.Get();
}

const CKelPlayer::SpySet& CKelPlayer::GetSpies() const
{
  return m_record->spies;
}

bool CKelPlayer::IsComplete() const
{
  // Tests only that a race identifier is present, not that it names a known race; CheckTypes does
  // that when streaming.
  return static_cast<bool>(m_record->race);
}

bool CKelPlayer::HasSpy(const CKelmoraID& playerId) const
{
  return m_record->spies.Contains(playerId);
}

const LLordCategory* CKelPlayer::GetLordCategory() const
{
  // The category belongs to the lord type, so a player without a known lord has none.
  const TLordType* lord = GetPlayerLordType(this);
  return lord != nullptr ? lord->GetCategory() : nullptr;
}

const LRaceCategory* CKelPlayer::GetRaceCategory() const
{
  const TRaceType* race = GetPlayerRaceType(this);
  return race != nullptr ? &race->GetCategory() : nullptr;
}

bool CKelPlayer::SetBank(CScenarioVisitor* /*visitor*/, const CCurrency& bank)
{
  // An invalid amount is refused as a whole and the old bank stays.
  if (!bank.IsValid())
  {
    return false;
  }
  m_record->bank = bank;
  return true;
}

bool CKelPlayer::SetLord(CScenarioVisitor* /*visitor*/, const CKelmoraID& lordId)
{
  const TLordType* lord = FindLordType(&lordId);
  // The order matters: completeness is tested first because the last comparison dereferences the
  // race. A lord of another race is refused, which keeps the stored race and the lord's race the
  // same.
  if (!IsComplete() || lord == nullptr || lord->GetRace() == nullptr || *lord->GetRace() != *m_record->race)
  {
    return false;
  }
  m_record->lord.Reset(new CKelmoraID(lordId));
  return true;
}

bool CKelPlayer::SetResearchTurn(CScenarioVisitor* /*visitor*/, const CTurnNumber& turn)
{
  // A new object replaces the held one, so pointers obtained earlier from GetResearchTurn should
  // not be kept across this call.
  m_record->researchTurn.Reset(new CTurnNumber(turn));
  return true;
}

bool CKelPlayer::SetConstructionTurn(CScenarioVisitor* /*visitor*/, const CTurnNumber& turn)
{
  m_record->constructionTurn.Reset(new CTurnNumber(turn));
  return true;
}

bool CKelPlayer::SetName(CScenarioVisitor* /*visitor*/, const char* text)
{
  // Created on first use, since a player made by the constructor alone has no text object.
  if (!m_record->name)
  {
    m_record->name.Reset(new CScenarioText(m_record->id));
  }
  // Longer names are cut to kMaxNameLength characters, not refused; shorter ones are copied whole,
  // and null becomes an empty name.
  m_record->name->SetText(std::string(text != nullptr ? text : "", 0, kMaxNameLength).c_str());
  return true;
}

bool CKelPlayer::SetDescription(CScenarioVisitor* /*visitor*/, const char* text)
{
  if (!m_record->description)
  {
    m_record->description.Reset(new CScenarioText(m_record->id));
  }
  // Unlike the name, the description is not cut here.
  m_record->description->SetText(text != nullptr ? text : "");
  return true;
}

bool CKelPlayer::SetFace(CScenarioVisitor* /*visitor*/, int face)
{
  // Both ends of the range are valid faces.
  if (face < 0 || face > kMaxFace)
  {
    return false;
  }
  m_record->face = face;
  return true;
}

bool CKelPlayer::CanAddSpy(const CKelmoraID& playerId) const
{
  // A spy that is already in the set takes no new place, so it is accepted even when the set is
  // full.
  return HasSpy(playerId) || m_record->spies.Size() < static_cast<std::size_t>(kMaxSpies);
}

bool CKelPlayer::AddSpy(CScenarioVisitor* /*visitor*/, const CKelmoraID& playerId)
{
  if (!CanAddSpy(playerId))
  {
    return false;
  }
  m_record->spies.Insert(playerId);
  return true;
}

bool CKelPlayer::RemoveSpy(CScenarioVisitor* /*visitor*/, const CKelmoraID& playerId)
{
  auto found = m_record->spies.Find(playerId);
  if (found == m_record->spies.End())
  {
    // Lets the caller tell a removal from a request for a player that was not in the set.
    return false;
  }
  m_record->spies.Erase(found);
  return true;
}

bool CKelPlayer::SetQtyBreaks(CScenarioVisitor* /*visitor*/, int count)
{
  m_record->qtyBreaks = count;
  return true;
}

bool CKelPlayer::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // An incomplete player is not written, as it has no race to save. Reading has no such condition,
  // since it supplies the race itself.
  if (env == nullptr || env->HasError() || (env->IsWriting() && !IsComplete()))
  {
    return false;
  }
  if (env->IsReading())
  {
    // Must come before the fields, which read into the objects created here.
    ResetForRead();
  }
  // The types are checked after the fields because the lord and race identifiers are known only
  // then. The check also runs when writing, so a player with an unknown lord or race makes the
  // save fail.
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream) && CheckTypes(stream); });
}

// Gives the reading code fresh objects to fill. StreamFields passes the raw pointers of the texts
// and turns on to the stream, and StreamAttitude dereferences the attitude, so these must not be
// null.
void CKelPlayer::ResetForRead()
{
  Record& r = *m_record;
  r.name.Reset(new CScenarioText(r.id));
  r.description.Reset(new CScenarioText(r.id));
  for (OwnerPtr<CKelmoraID>* id : {&r.race, &r.lord, &r.fog, &r.knownSpells, &r.buildings})
  {
    id->Reset(new CKelmoraID());
  }
  r.attitude.Reset(new LAttitudesCategory());
  r.researchTurn.Reset(new CTurnNumber());
  r.constructionTurn.Reset(new CTurnNumber());
}

bool CKelPlayer::StreamFields(IKelmoraStream* stream)
{
  Record& r = *m_record;
  // The sequence of fields is shared by reading and writing, and the first failure stops the rest.
  // After a failed read the player may hold a mix of new and default values.
  return StreamOwnId(stream, "PLAYER_ID", r.id) && stream->StreamText("NAME_TXT", r.name.Get()) &&
         stream->StreamText("DESC_TXT", r.description.Get()) && StreamOwnedId(stream, "LORD_ID", r.lord) &&
         StreamOwnedId(stream, "RACE_ID", r.race) && StreamOwnedId(stream, "FOG_ID", r.fog) &&
         StreamOwnedId(stream, "KNOWN_ID", r.knownSpells) &&
         StreamOwnedId(stream, "BUILDS_ID", r.buildings) && stream->StreamInt("FACE", &r.face) &&
         stream->StreamInt("QTY_BREAKS", &r.qtyBreaks) && stream->StreamCurrency("BANK", &r.bank) &&
         StreamAttitude(stream) && StreamTurn(stream, "RESEAR_T", r.researchTurn.Get()) &&
         StreamTurn(stream, "CONSTR_T", r.constructionTurn.Get()) && StreamSpies(stream);
}

bool CKelPlayer::StreamAttitude(IKelmoraStream* stream)
{
  OwnerPtr<LAttitudesCategory>& attitude = m_record->attitude;
  // Only a bound attitude may be written, because reading refuses an identifier that the loaded
  // table does not know. The -1 in the message stands for an attitude that was never set.
  if (stream->IsWriting() && (!attitude || !attitude->IsBound()))
  {
    RecordStreamError(stream, "Invalid attitude '%d', field 'ATTITUDE'", attitude ? attitude->GetId() : -1);
    return false;
  }
  // When reading, this first value is just a placeholder that the stream overwrites.
  uint8_t value = static_cast<uint8_t>(attitude->GetId());
  if (!stream->StreamByte("ATTITUDE", &value))
  {
    return false;
  }
  if (stream->IsWriting())
  {
    return true;
  }
  // The stream carries only a number, so it is turned back into a constant of the loaded table
  // before it replaces the attitude.
  const LAttitudesCategory found =
      FindLoadedConstant<LAttitudesCategory>(&CGlobalData::GetAttitudesCategories, value);
  if (!found.IsBound())
  {
    RecordStreamError(stream, "Invalid attitude '%d', field 'ATTITUDE'", value);
    return false;
  }
  *attitude = found;
  return true;
}

bool CKelPlayer::StreamSpies(IKelmoraStream* stream)
{
  SpySet& spies = m_record->spies;
  // The record has a fixed number of spy fields, so a larger set is refused before any of them is
  // written.
  if (stream->IsWriting() && spies.Size() > static_cast<std::size_t>(kMaxSpies))
  {
    char text[11];
    RecordStreamError(stream, "PLAYER: Too many spies, player '%s'", m_record->id.ToString(text));
    return false;
  }
  for (int i = 0; i < kMaxSpies; ++i)
  {
    if (stream->IsWriting())
    {
      // Fields beyond the set get null: with two spies, SPY_1 and SPY_2 carry them and SPY_3 is
      // passed as absent.
      CKelmoraID* spy =
          static_cast<std::size_t>(i) < spies.Size() ? &spies[static_cast<std::size_t>(i)] : nullptr;
      if (!stream->StreamOptionalId(kSpyFields[i], &spy))
      {
        return false;
      }
      continue;
    }
    CKelmoraID* read = nullptr;
    if (!stream->StreamOptionalId(kSpyFields[i], &read))
    {
      return false;
    }
    // Takes over the identifier from the stream, so it is freed at the end of the round; the set
    // is given the value, not this pointer.
    OwnerPtr<CKelmoraID> owned(read);
    if (owned)
    {
      spies.Insert(*owned);
    }
  }
  return true;
}

bool CKelPlayer::CheckTypes(IKelmoraStream* stream) const
{
  // Both the lord and the race must exist in the loaded tables; either failure ends in the same
  // message.
  if (FindLordType(m_record->lord.Get()) != nullptr && FindRaceType(m_record->race.Get()) != nullptr)
  {
    return true;
  }
  char text[11];
  // The lord pointer is set here because StreamFields has run before and StreamOwnedId creates a
  // missing identifier.
  RecordStreamError(stream, "PLAYER: Invalid lord '%s'", m_record->lord->ToString(text));
  return false;
}

const TLordType* GetPlayerLordType(const CKelPlayer* player)
{
  return player != nullptr ? FindLordType(player->GetLordId()) : nullptr;
}

// Goes through the lord type, not through the stored race identifier, so a player without a known
// lord has no race type even when GetRaceId returns one.
const TRaceType* GetPlayerRaceType(const CKelPlayer* player)
{
  const TLordType* lord = GetPlayerLordType(player);
  return lord != nullptr ? FindRaceType(lord->GetRace()) : nullptr;
}

const LRaceCategory* GetPlayerRaceCategory(const CKelmoraID& playerId, const IKelmoraObjectMap* map)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &playerId);
  // Null covers an unknown player as well as one whose lord or race type cannot be found.
  return player != nullptr ? player->GetRaceCategory() : nullptr;
}

LTerrainCategory RaceToTerrain(const LRaceCategory& race)
{
  // An unbound race and any race not listed below share the result L_NE.
  if (!race.IsBound())
  {
    return LTerrainCategory::L_NE;
  }
  if (race == LRaceCategory::L_HUMAN)
  {
    return LTerrainCategory::L_HU;
  }
  if (race == LRaceCategory::L_DWARF)
  {
    return LTerrainCategory::L_DW;
  }
  if (race == LRaceCategory::L_HERETIC)
  {
    return LTerrainCategory::L_HE;
  }
  if (race == LRaceCategory::L_UNDEAD)
  {
    return LTerrainCategory::L_UN;
  }
  return LTerrainCategory::L_NE;
}

namespace
{
// Hands a new companion of the player to the map; its identifier, or the
// invalid one when the map refuses it.
template <class T> CKelmoraID InsertCompanion(IKelmoraObjectMap* map, std::unique_ptr<T> companion)
{
  // Copied first, so that the result does not depend on the companion after the map has received
  // it.
  const CKelmoraID id = *companion->GetId();
  // On refusal the unique pointer still owns the companion and deletes it on return.
  if (!map->InsertObject(companion.get()))
  {
    return CKelmoraID();
  }
  // Given up only after the map accepted the object; otherwise both would hold it as owner.
  companion.release();
  return id;
}

// Changes only the type part of the player's identifier. The companions of one player thus differ
// from each other by type, and those of two players by the parts taken from the player.
CKelmoraID CompanionId(const CKelmoraID& player, int type)
{
  return CKelmoraID::FromParts(player.GetCategory(), player.GetCategoryIndex(), type, player.GetTypeIndex());
}
}

bool CKelPlayer::InitNew(IKelmoraObjectMap* map, const CKelmoraID& raceId, int mapSide)
{
  Record& r = *m_record;
  const TRaceType* race = FindRaceType(&raceId);
  // A race that is already set marks a player that was filled before, so a second call does not
  // start it over.
  if (r.race || race == nullptr || map == nullptr)
  {
    return false;
  }
  r.name.Reset(new CScenarioText(r.id));
  r.description.Reset(new CScenarioText(r.id));
  r.name->SetText(race->GetName());
  r.race.Reset(new CKelmoraID(raceId));
  r.qtyBreaks = 0;
  const TGlobalTable* lords = LoadedTable(&CGlobalData::GetLords);
  // The first lord is the warrior of the race. When the table has none, the player simply stays
  // without a lord and the set-up goes on.
  const TLordType* lord =
      lords != nullptr ? lords->FindLord(race->GetCategory(), LLordCategory::L_WARRIOR) : nullptr;
  if (lord != nullptr)
  {
    r.lord.Reset(new CKelmoraID(*lord->GetId()));
  }
  r.face = 0;
  r.researchTurn.Reset(new CTurnNumber(0));
  r.constructionTurn.Reset(new CTurnNumber(0));

  const CKelmoraID knownId = CompanionId(r.id, CPlayerKnownSpells::kIdType);
  const CKelmoraID fogId = CompanionId(r.id, CKelmoraMapFog::kIdType);
  const CKelmoraID buildingsId = CompanionId(r.id, CPlayerBuildings::kIdType);
  auto known = std::make_unique<CPlayerKnownSpells>(&knownId);
  auto fog = std::make_unique<CKelmoraMapFog>(&fogId);
  auto buildings = std::make_unique<CPlayerBuildings>(&buildingsId);
  // The fog learns its player before it is handed over to the map, after which this function no
  // longer holds it.
  fog->SetPlayerId(&r.id);
  // The order of the tests matters: all three companions are prepared before the first is
  // inserted, so a bad map side, for example, fails while the map is still untouched.
  if (!known->InitNew(r.id) || !fog->SetSide(mapSide) || !buildings->InitNew(r.id) ||
      !InsertCompanion(map, std::move(known)).IsValid() || !InsertCompanion(map, std::move(fog)).IsValid() ||
      !InsertCompanion(map, std::move(buildings)).IsValid())
  {
    return false;
  }
  r.attitude.Reset(new LAttitudesCategory(LAttitudesCategory::L_AI_MEDIUM));
  // The identifiers are stored only after the map has accepted all three, so they do not point to
  // companions that were refused.
  r.fog.Reset(new CKelmoraID(fogId));
  r.knownSpells.Reset(new CKelmoraID(knownId));
  r.buildings.Reset(new CKelmoraID(buildingsId));
  return true;
}

bool CKelPlayer::SetAttitude(CScenarioVisitor* /*visitor*/, const LAttitudesCategory& attitude)
{
  // An unbound attitude is refused here because StreamAttitude could not write it later.
  if (!attitude.IsBound())
  {
    return false;
  }
  m_record->attitude.Reset(new LAttitudesCategory(attitude));
  return true;
}
