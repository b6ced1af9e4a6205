/*
 * Collects over many scenarios which types and lords they use, and compares that with what the
 * data tables offer. Load fills the offered sets, AddScenario is called once for each scenario and
 * adds to the used ids and capital names, and Findings compares the two at the end. Calling
 * Findings earlier reports as unused whatever later scenarios would still bring in. Repeated wares
 * concern one scenario only, so AddScenario returns those at once and keeps nothing of them.
 */
#include "Content/Check/WorldUse.h"

#include "Content/Tables/ContentTable.h"
#include "Data/Races/TRaceType.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"

#include <algorithm>
#include <iterator>

namespace
{
// A city of this tier counts as a capital when AddScenario gathers capital names.
constexpr int kWorldUseCapitalTier = 6;
// Unit categories of the neutrals: their chiefs and their soldiers.
constexpr int kWorldUseNeutralLeader = 6;
constexpr int kWorldUseNeutralSoldier = 7;

// Ids are kept and compared as text, so a table must spell an id exactly as ToString does for its
// use to be recognised.
std::string WorldIdText(const CKelmoraID* id)
{
  char text[16];
  return id != nullptr ? id->ToString(text) : "";
}

// The words come out in the set's sorted order, which keeps a finding's wording independent of the
// order in which they were met.
std::string Joined(const std::set<std::string>& words)
{
  std::string text;
  for (const std::string& word : words)
  {
    text += (text.empty() ? "" : ", ") + word;
  }
  return text;
}

// The identifiers of a table's rows, those of the given categories only
// when a category field is named.
std::set<std::string> TableIds(const ContentTable& table, const char* idField, const char* categoryField,
                               std::set<int> categories)
{
  std::set<std::string> ids;
  for (size_t row = 0; row < table.GetRowCount(); ++row)
  {
    // With a null categoryField every row is taken and the categories are ignored, which is why
    // Load passes an empty set for those tables. Rows that repeat an id add it once.
    if (categoryField == nullptr || categories.count(table.GetInt(row, categoryField)) != 0)
    {
      ids.insert(table.Get(row, idField));
    }
  }
  return ids;
}

// The findings of one kind of site whose wares repeat within a scenario.
template <class TSite, class TWares>
void FindRepeatedWares(const CKelmoraScenarioMap& map, const char* what, TWares wares,
                       std::vector<std::string>& findings)
{
  // The whole offer is the key and the first site found with it the value. Since the key is a set,
  // neither the order of the wares nor a ware listed twice makes two offers differ.
  std::map<std::set<std::string>, std::string> seen;
  map.ForEach(
      [&](const IKelScenarioObject* object)
      {
        const auto* site = dynamic_cast<const TSite*>(object);
        if (site == nullptr)
        {
          return;
        }
        const std::set<std::string> offer = wares(*site);
        const std::string id = WorldIdText(site->GetId());
        // emplace leaves an existing entry alone, so a third site with the same offer is again
        // paired with the first, and three equal sites give two findings.
        const auto [at, fresh] = seen.emplace(offer, id);
        if (!fresh)
        {
          // Ordering the two ids makes the text the same whichever of the two sites is visited
          // first.
          const std::string first = std::min(at->second, id);
          const std::string second = std::max(at->second, id);
          findings.push_back(std::string(what) + " " + first + " and " + second +
                             " offer the same: " + Joined(offer));
        }
      });
}
}

bool WorldUse::Load(const std::string& folder, std::string& error)
{
  ContentTable units;
  ContentTable items;
  ContentTable landmarks;
  ContentTable lords;
  // The tables are read in turn and the first failure ends the chain, so error keeps that table's
  // reason. The offered sets are then left as they were.
  if (!units.Load(folder + "/GUnits.dbf", error) || !items.Load(folder + "/GItem.dbf", error) ||
      !landmarks.Load(folder + "/GLmark.dbf", error) || !lords.Load(folder + "/GLord.dbf", error))
  {
    return false;
  }
  // The whole list is replaced, while used ids and capital names stay. The ids of all four kinds
  // share one set of used ids, so each kind is told apart only by its own offered set.
  m_kinds = {
      {"neutral unit type",
       TableIds(units, "UNIT_ID", "UNIT_CAT", {kWorldUseNeutralLeader, kWorldUseNeutralSoldier})},
      {"item type", TableIds(items, "ITEM_ID", nullptr, {})},
      {"landmark type", TableIds(landmarks, "LMARK_ID", nullptr, {})},
      {"lord", TableIds(lords, "LORD_ID", nullptr, {})},
  };
  return true;
}

void WorldUse::NoteUse(const std::string& id)
{
  m_used.insert(id);
}

std::vector<std::string> WorldUse::AddScenario(const CKelmoraScenarioMap& map)
{
  // Each object takes the first branch that fits. Camps and merchants count what they offer as
  // used, even if no such unit or item stands on the map itself.
  map.ForEach(
      [this, &map](const IKelScenarioObject* object)
      {
        if (const auto* unit = dynamic_cast<const CKelUnit*>(object))
        {
          NoteUse(WorldIdText(GetUnitTypeId(unit->GetId(), &map)));
        }
        else if (const auto* item = dynamic_cast<const CKelItem*>(object))
        {
          NoteUse(WorldIdText(item->GetItemType()));
        }
        else if (const auto* landmark = dynamic_cast<const CKelLandmark*>(object))
        {
          NoteUse(WorldIdText(landmark->GetTypeId()));
        }
        else if (const auto* player = dynamic_cast<const CKelPlayer*>(object))
        {
          NoteUse(WorldIdText(player->GetLordId()));
        }
        else if (const auto* camp = dynamic_cast<const CKelSiteMercs*>(object))
        {
          for (const CKelSiteMercs::Offer& offer : camp->GetUnits())
          {
            NoteUse(WorldIdText(&offer.unit));
          }
        }
        else if (const auto* merchant = dynamic_cast<const CKelSiteMerchant*>(object))
        {
          for (const CKelSiteMerchant::StockEntry& entry : merchant->GetStock())
          {
            NoteUse(WorldIdText(&entry.item));
          }
        }
        else if (const auto* city = dynamic_cast<const CFortification*>(object))
        {
          // A city without an owner, or whose owner has no race type, is left out of the capital
          // names.
          const CKelPlayer* owner =
              city->GetOwnerId() != nullptr ? FindObjectAs<CKelPlayer>(&map, city->GetOwnerId()) : nullptr;
          const TRaceType* race = owner != nullptr ? GetPlayerRaceType(owner) : nullptr;
          if (race != nullptr && city->GetTier(&map) == kWorldUseCapitalTier)
          {
            // The same pair is stored both ways round, because Findings asks for races with
            // several names and also for names with several races.
            m_capitalNamesByRace[race->GetName()].insert(city->GetName());
            m_racesByCapitalName[city->GetName()].insert(race->GetName());
          }
        }
      });

  std::vector<std::string> findings;
  // The spells are compared between towers only and are not noted as used, since Load offers no
  // spell table to hold them against.
  FindRepeatedWares<CKelSiteMage>(
      map, "the mage towers",
      [](const CKelSiteMage& tower)
      {
        std::set<std::string> spells;
        for (const CKelmoraID& spell : tower.GetSpells())
        {
          spells.insert(WorldIdText(&spell));
        }
        return spells;
      },
      findings);
  FindRepeatedWares<CKelSiteMercs>(
      map, "the camps",
      [](const CKelSiteMercs& camp)
      {
        std::set<std::string> units;
        for (const CKelSiteMercs::Offer& offer : camp.GetUnits())
        {
          units.insert(WorldIdText(&offer.unit));
        }
        return units;
      },
      findings);
  return findings;
}

std::vector<std::string> WorldUse::Findings() const
{
  std::vector<std::string> findings;
  for (const Unused& kind : m_kinds)
  {
    std::set<std::string> unused;
    // set_difference needs both ranges sorted alike, which two sets of strings are. With a, b and
    // c offered and only b used, a and c remain and the finding takes the plural.
    std::set_difference(kind.offered.begin(), kind.offered.end(), m_used.begin(), m_used.end(),
                        std::inserter(unused, unused.begin()));
    if (!unused.empty())
    {
      findings.push_back(std::string("no scenario uses the ") + kind.what + (unused.size() > 1 ? "s " : " ") +
                         Joined(unused));
    }
  }
  // Names gather over all scenarios added, so a race whose capital is called one thing in one
  // scenario and another thing in the next is reported once, with both names.
  for (const auto& [race, names] : m_capitalNamesByRace)
  {
    if (names.size() > 1)
    {
      findings.push_back("the capitals of the " + race + " bear several names: " + Joined(names));
    }
  }
  for (const auto& [name, races] : m_racesByCapitalName)
  {
    if (races.size() > 1)
    {
      findings.push_back("the capital name " + name + " is borne by several races: " + Joined(races));
    }
  }
  return findings;
}
