/*
 * Works out what a village gives from its owner and size, and streams and edits its own fields.
 * GetRegeneration, GetScoutRange and GetProtection ask FindVillageInfo for a set of values and
 * pick from it by m_size; nothing is cached, so a new owner or size counts from the next call.
 * StreamKind handles the stored fields and leaves the previous owners to StreamPreviousOwners.
 * These are a list of race ids that IsPreviousOwner searches and ChangePreviousOwner edits.
 */
#include "Scenario/Cities/CKelVillage.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/VillageInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamFieldHelpers.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The previous-owner flags in the order they are stored.
struct OwnerFlag
{
  const char* field;
  const LRaceCategory* race;
};
const OwnerFlag kOwnerFlags[] = {{"P_O_UN", &LRaceCategory::L_UNDEAD},
                                 {"P_O_HE", &LRaceCategory::L_HERETIC},
                                 {"P_O_HU", &LRaceCategory::L_HUMAN},
                                 {"P_O_DW", &LRaceCategory::L_DWARF}};
// The order in which the flags read join the set.
const LRaceCategory* const kJoinOrder[] = {&LRaceCategory::L_UNDEAD, &LRaceCategory::L_HUMAN,
                                           &LRaceCategory::L_HERETIC, &LRaceCategory::L_DWARF};
}

CKelVillage::CKelVillage(const CKelmoraID* id) : CFortification(id) {}

CKelVillage::~CKelVillage() = default;

// The cells covered on the map, the same for every m_size. The object is static, so the pointer
// outlives the village.
const MapSize* CKelVillage::GetSize() const
{
  static const MapSize footprint{4, 4};
  return &footprint;
}

// An owner whose race is not found gives null, not the default set. Callers must test for it: the
// base regeneration and the scout range then become 0.
const VillageInfo* CKelVillage::FindVillageInfo(const IKelmoraObjectMap* map) const
{
  if (GetOwnerId() != nullptr)
  {
    const TRaceType* race = GetOwnerRace(map);
    return race != nullptr ? &race->GetVillageInfo() : nullptr;
  }
  const CGlobalData* data = CGlobalData::GetInstance();
  return data != nullptr ? data->GetVillageInfo() : nullptr;
}

void CKelVillage::GetRegeneration(CPercent* percent, const IKelmoraObjectMap* map) const
{
  const VillageInfo* info = FindVillageInfo(map);
  const int32_t regeneration = info != nullptr ? info->GetRegeneration(m_size).Get() : 0;
  *percent = CPercent(m_regenBonus.Apply(regeneration));
}

int CKelVillage::GetScoutRange(const IKelmoraObjectMap* map) const
{
  const VillageInfo* info = FindVillageInfo(map);
  return info != nullptr ? info->GetScout(m_size) : 0;
}

void CKelVillage::GetProtection(const IKelmoraObjectMap* map, Ids* modifiers) const
{
  modifiers->clear();
  if (const VillageInfo* info = FindVillageInfo(map))
  {
    modifiers->push_back(info->GetProtection(m_size));
  }
  if (m_protectBonus)
  {
    modifiers->push_back(*m_protectBonus);
  }
}

bool CKelVillage::SetOwner(CScenarioVisitor* /*visitor*/, const CKelmoraID* owner)
{
  return SetOwnerId(owner);
}

bool CKelVillage::SetSize(CScenarioVisitor* /*visitor*/, int size)
{
  if (size < kMinSize)
  {
    return false;
  }
  m_size = size;
  return true;
}

bool CKelVillage::SetGrowthTurn(CScenarioVisitor* /*visitor*/, const CTurnNumber& turn)
{
  m_growthTurn = turn;
  return true;
}

const char* CKelVillage::GetLibText() const
{
  return m_libText ? m_libText->GetText() : "";
}

bool CKelVillage::IsPreviousOwner(const LRaceCategory& race) const
{
  return std::find(m_previousOwners.begin(), m_previousOwners.end(), race.GetId()) != m_previousOwners.end();
}

bool CKelVillage::ChangePreviousOwner(CScenarioVisitor* /*visitor*/, const LRaceCategory& race, bool add)
{
  const auto it = std::find(m_previousOwners.begin(), m_previousOwners.end(), race.GetId());
  // Equal sides mean there is nothing to do: adding a race that is there or removing one that is
  // not. Past this test a removal has a valid iterator for erase.
  if (add == (it != m_previousOwners.end()))
  {
    return false;
  }
  if (add)
  {
    m_previousOwners.push_back(race.GetId());
  }
  else
  {
    m_previousOwners.erase(it);
  }
  return true;
}

bool CKelVillage::StreamKind(const IKelmoraObjectMap* /*map*/, IKelmoraStream* stream)
{
  // StreamText needs an object to fill, so a new text replaces the old one before the fields are
  // read.
  if (stream->IsReading())
  {
    m_libText.Reset(new CScenarioText(*GetId()));
  }
  // MORALE has no member: 0 is handed over for writing and a value read is dropped.
  int morale = 0;
  return StreamOptionalOwnedId(stream, "PROTECT_B", &m_protectBonus) &&
         StreamPercent(stream, "REGEN_B", &m_regenBonus) && stream->StreamInt("MORALE", &morale) &&
         StreamTurn(stream, "GROWTH_T", &m_growthTurn) &&
         StreamIntInRange(stream, "SIZE", &m_size, kMinSize, kMaxSize) &&
         stream->StreamText("LIBTEXT", m_libText.Get()) && stream->StreamString("LIBIMAGE", m_libImage) &&
         StreamPreviousOwners(stream);
}

bool CKelVillage::StreamPreviousOwners(IKelmoraStream* stream)
{
  bool flags[std::size(kOwnerFlags)] = {};
  for (std::size_t i = 0; i < std::size(kOwnerFlags); ++i)
  {
    flags[i] = IsPreviousOwner(*kOwnerFlags[i].race);
    if (!stream->StreamBool(kOwnerFlags[i].field, &flags[i]))
    {
      return false;
    }
  }
  // Rebuilt only after all four flags were read, so a failure above leaves the set as it was. With
  // just P_O_HE and P_O_HU set it becomes human, then heretic.
  if (stream->IsReading())
  {
    m_previousOwners.clear();
    for (const LRaceCategory* race : kJoinOrder)
    {
      for (std::size_t i = 0; i < std::size(kOwnerFlags); ++i)
      {
        if (flags[i] && *kOwnerFlags[i].race == *race)
        {
          m_previousOwners.push_back(race->GetId());
        }
      }
    }
  }
  return true;
}

bool CKelVillage::SetLiberation(const char* text, const char* image)
{
  if (!IsSetUp())
  {
    return false;
  }
  if (!m_libText)
  {
    m_libText.Reset(new CScenarioText(*GetId()));
  }
  m_libText->SetText(text != nullptr ? text : "");
  // The array's size limits the copy to 8 characters and the terminator: "ABCDEFGHIJ" is kept as
  // "ABCDEFGH".
  std::snprintf(m_libImage, sizeof m_libImage, "%s", image != nullptr ? image : "");
  return true;
}
