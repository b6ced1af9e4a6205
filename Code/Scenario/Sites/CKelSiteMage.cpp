/*
 * Manages the spells a mage tower offers, as a list of identifiers in the order they were added.
 * Editing searches the list from the front to keep a spell from being added twice. Streaming
 * handles the count in the site's record first and then the spells in a table of their own,
 * checking them against the loaded spell table.
 */
#include "Scenario/Sites/CKelSiteMage.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"

#include <algorithm>

CKelSiteMage::CKelSiteMage(const CKelmoraID* id) : CKelSite(id) {}

CKelSiteMage::~CKelSiteMage() = default;

CKelSiteMage::const_iterator CKelSiteMage::FindSpell(const CKelmoraID& spell) const
{
  return std::find(m_spells.begin(), m_spells.end(), spell);
}

bool CKelSiteMage::AddSpell(CScenarioVisitor* /*visitor*/, const CKelmoraID& spell)
{
  if (FindSpell(spell) != m_spells.end())
  {
    return false;
  }
  m_spells.push_back(spell);
  return true;
}

bool CKelSiteMage::RemoveSpell(CScenarioVisitor* /*visitor*/, const CKelmoraID& spell)
{
  const auto found = FindSpell(spell);
  if (found == m_spells.end())
  {
    return false;
  }
  m_spells.erase(found);
  return true;
}

bool CKelSiteMage::StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId)
{
  int count = 0;
  // The count has to come first, because StreamKeyedEntries below takes it as the number of
  // entries.
  if (!StreamRecordCount(stream, "QTY_SPELL", static_cast<int>(m_spells.size()), &count))
  {
    return false;
  }
  CStreamKey key;
  key.AddId("SITE_ID", &siteId);
  IKelmoraStreamEnv* env = stream->GetEnv();
  const auto fields = [](IKelmoraStream* records, CKelmoraID* spell)
  { return records->StreamId("SPELL_ID", spell); };
  const auto accept = [env](const CKelmoraID& spell)
  {
    const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
    // AddSpell makes no such check. Without a loaded spell table every spell checked here is
    // refused, so the global data must be loaded first.
    if (spells == nullptr || spells->FindObject(spell) == nullptr)
    {
      char text[11];
      RecordStreamError(env, "SiteMage: Error streaming spell '%s'", spell.ToString(text));
      return false;
    }
    return true;
  };
  return StreamKeyedEntries(env, kSpellStreamName, key, &m_spells, count, fields, accept);
}
