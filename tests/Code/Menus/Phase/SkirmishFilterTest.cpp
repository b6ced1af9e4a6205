/*
 * Checks which catalogue entries the skirmish list accepts. Each test builds entries by hand,
 * passes them to a filter's IsValid and compares the answer, covering the entry's campaign,
 * repeats of a scenario and chapters handed to the constructor. A filter keeps state between
 * calls, so the order of the calls is part of what is tested.
 */
#include "Menus/Phase/CSkirmishFilter.h"

#include <gtest/gtest.h>

TEST(SkirmishFilter, OffersSkirmishScenariosOnlyUnlessCampaignsAreIncluded)
{
  const struct
  {
    const char* campaign; // "" for none
    bool include;
    bool offered;
  } cases[] = {
      {"C000CC0001", false, true},
      {"C000CC0001", true, true},
      {"C000CC0002", false, false},
      {"C000CC0002", true, true},
      {"C000CC0005", false, false},
      {"", false, false},
      {"", true, true},
  };
  for (const auto& c : cases)
  {
    CScenarioCatalogEntry entry;
    if (*c.campaign != '\0')
      entry.campaign = CKelmoraID(c.campaign);
    // A filter remembers what it has accepted, so each row gets a new one and its answer can't
    // depend on earlier rows.
    CSkirmishFilter filter(c.include);
    EXPECT_EQ(filter.IsValid(&entry), c.offered) << c.campaign << " include " << c.include;
  }
  CSkirmishFilter all(true);
  EXPECT_FALSE(all.IsValid(nullptr));
}

TEST(SkirmishFilter, OffersEachScenarioOnceWhateverItsSources)
{
  CSkirmishFilter filter(false);
  CScenarioCatalogEntry stored;
  stored.campaign = CSkirmishFilter::SkirmishCampaign();
  stored.scenarioId = CKelmoraID("S201SC0001");
  // Same campaign and scenario id with only the path changed, so a new path alone must not make it
  // a new scenario.
  CScenarioCatalogEntry exported = stored;
  exported.path = "Exports/emberfall.sg";
  CScenarioCatalogEntry other = exported;
  other.scenarioId = CKelmoraID("S202SC0001");
  other.path = "Exports/fourcrowns.sg";
  EXPECT_TRUE(filter.IsValid(&stored));
  EXPECT_FALSE(filter.IsValid(&exported)) << "the database listed it already";
  EXPECT_TRUE(filter.IsValid(&other));
  EXPECT_FALSE(filter.IsValid(&other)) << "the same file twice";
}

// The introduction's chapter names the skirmishes' campaign too: it is a
// chapter a campaign plays, with its chapter's texts, not a skirmish, and is
// offered only when the campaigns are included.
TEST(SkirmishFilter, OffersAChapterOfACampaignOnlyWhenCampaignsAreIncluded)
{
  const CKelmoraID chapter("S101SC0001");
  for (const bool include : {false, true})
  {
    CSkirmishFilter filter(include, {chapter});
    CScenarioCatalogEntry introduction;
    introduction.campaign = CSkirmishFilter::SkirmishCampaign();
    introduction.scenarioId = chapter;
    // Differs from the introduction only in its scenario id, so the chapter list alone explains a
    // different answer.
    CScenarioCatalogEntry skirmish = introduction;
    skirmish.scenarioId = CKelmoraID("S201SC0001");
    EXPECT_EQ(filter.IsValid(&introduction), include) << "include " << include;
    EXPECT_TRUE(filter.IsValid(&skirmish)) << "include " << include;
  }
}
