/*
 * Builds cities for tests out of a setup. CityFields lays the setup out as the list of fields
 * under which a city is stored, and MakeCity has an empty village or capital read that list. The
 * names and the order of the fields therefore have to agree with what the city objects read.
 */
#include "CityFixtures.h"

#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelVillage.h"

#include <gtest/gtest.h>

namespace zvtest
{
CKelmoraID CityId(int scenarioIndex, int number)
{
  return ScenarioId(scenarioIndex, "FO", number);
}

Fields CityFields(const CitySetup& setup)
{
  const std::string id = IdText(CityId(setup.scenarioIndex, setup.number));
  Fields fields = {{"CITY_ID", id},
                   {"NAME_TXT_ENGLISH", setup.name},
                   {"NAME_TXT_GERMAN", setup.name + " G"},
                   {"NAME_TXT_FRENCH", setup.name + " F"},
                   {"DESC_TXT_ENGLISH", "By the river"},
                   {"DESC_TXT_GERMAN", ""},
                   {"DESC_TXT_FRENCH", ""},
                   {"OBJV", std::to_string(setup.objectives)},
                   {"OWNER", setup.owner},
                   {"STACK", ""},
                   {"POS_X", std::to_string(setup.x)},
                   {"POS_Y", std::to_string(setup.y)}};
  // The garrison is stored as a group under the city's own identifier.
  fields.push_back({"GROUP_ID", id});
  // There are six unit fields whatever the garrison's size, with empty text for free places. Units
  // after the sixth are not written.
  for (std::size_t i = 0; i < 6; ++i)
  {
    fields.push_back(
        {"UNIT_" + std::to_string(i), i < setup.garrison.size() ? IdText(setup.garrison[i]) : ""});
  }
  // Unit i stands at position i and -1 marks a free place: two units give 0, 1, -1, -1, -1, -1.
  for (std::size_t i = 0; i < 6; ++i)
  {
    fields.push_back({"POS_" + std::to_string(i), i < setup.garrison.size() ? std::to_string(i) : "-1"});
  }
  // The number of items is stored in a field named after the city's identifier, and that many
  // ITEM_ID fields follow.
  fields.push_back({id, std::to_string(setup.items.size())});
  for (const CKelmoraID& item : setup.items)
  {
    fields.push_back({"ITEM_ID", IdText(item)});
  }
  // A village's own fields follow its garrison and inventory.
  if (!setup.capital)
  {
    // previousOwners is read at 0 to 3, so a test that replaces it must supply four texts.
    const Fields village = {{"PROTECT_B", setup.protectBonus},
                            {"REGEN_B", std::to_string(setup.regenBonus)},
                            {"MORALE", "0"},
                            {"GROWTH_T", std::to_string(setup.growthTurn)},
                            {"SIZE", std::to_string(setup.size)},
                            {"LIBTEXT_ENGLISH", "Taken"},
                            {"LIBTEXT_GERMAN", ""},
                            {"LIBTEXT_FRENCH", ""},
                            {"LIBIMAGE", setup.image},
                            {"P_O_UN", setup.previousOwners[0]},
                            {"P_O_HE", setup.previousOwners[1]},
                            {"P_O_HU", setup.previousOwners[2]},
                            {"P_O_DW", setup.previousOwners[3]}};
    fields.insert(fields.end(), village.begin(), village.end());
  }
  return fields;
}

std::unique_ptr<CFortification> MakeCity(const CitySetup& setup, const IKelmoraObjectMap* map)
{
  const CKelmoraID id = CityId(setup.scenarioIndex, setup.number);
  std::unique_ptr<CFortification> city;
  if (setup.capital)
  {
    city = std::make_unique<CCapital>(&id);
  }
  else
  {
    city = std::make_unique<CKelVillage>(&id);
  }
  // An error text is recorded as a test failure, but the city is returned all the same, so callers
  // get an object in either case.
  EXPECT_EQ(ReadFields(city.get(), CityFields(setup), map), "");
  return city;
}
}
