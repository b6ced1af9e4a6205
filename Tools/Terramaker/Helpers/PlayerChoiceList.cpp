/*
 * Keeps the identifiers behind a player choice and converts between them and list indices. Build
 * copies them from the map, and the other methods work on that copy, so it must run again when the
 * players change.
 */
#include "Terramaker/Helpers/PlayerChoiceList.h"

#include "Data/Races/TRaceType.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"

namespace terramaker
{
void PlayerChoiceList::Build(const IKelmoraObjectMap* map)
{
  m_ids.clear();
  m_ids.push_back(nullptr);
  if (const CKelPlayerList* players = GetPlayerList(map))
  {
    for (const CKelmoraID& id : *players)
    {
      m_ids.push_back(std::make_unique<CKelmoraID>(id));
    }
  }
}

void PlayerChoiceList::GetTexts(const IKelmoraObjectMap* map, const char* noPlayer,
                                std::vector<std::string>* out) const
{
  out->clear();
  for (const auto& id : m_ids)
  {
    if (id == nullptr)
    {
      out->push_back(noPlayer != nullptr ? noPlayer : "");
      continue;
    }
    const TRaceType* race = GetPlayerRaceType(FindObjectAs<CKelPlayer>(map, id.get()));
    // A player without a race name still gets an empty text, so that the texts keep the same
    // indices as m_ids.
    out->push_back(race != nullptr && race->GetName() != nullptr ? race->GetName() : "");
  }
}

int PlayerChoiceList::IndexOf(const CKelmoraID* id) const
{
  if (id == nullptr)
  {
    return 0;
  }
  // The search starts at 1 because element 0 is null and must not be dereferenced.
  for (std::size_t i = 1; i < m_ids.size() && m_ids[i] != nullptr; ++i)
  {
    if (*m_ids[i] == *id)
    {
      return static_cast<int>(i);
    }
  }
  return 0;
}

const CKelmoraID* PlayerChoiceList::GetAt(int index) const
{
  // The list keeps ownership; the next Build deletes the identifier behind this pointer.
  return index >= 0 && static_cast<std::size_t>(index) < m_ids.size()
             ? m_ids[static_cast<std::size_t>(index)].get()
             : nullptr;
}
}
