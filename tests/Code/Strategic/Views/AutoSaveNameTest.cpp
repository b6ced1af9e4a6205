// The end of a turn saves a campaign apart from a skirmish.
#include "Strategic/Views/AutoSaveName.h"
#include "Base/CKelmoraID.h"
#include "Data/Campaigns/SagaStartSave.h"

#include <gtest/gtest.h>

#include <string>

TEST(AutoSaveName, ACampaignNeverSavesOverTheSkirmish)
{
  const std::string skirmish = AutoSaveName(CKelmoraID("C000CC0001"));
  EXPECT_EQ(skirmish, "AutoSave");
  EXPECT_EQ(std::string(AutoSaveName(CKelmoraID::Invalid())), skirmish);
  for (const char* campaign : {"C000CC0002", "C000CC0005"})
  {
    EXPECT_NE(std::string(AutoSaveName(CKelmoraID(campaign))), skirmish) << campaign;
    EXPECT_STREQ(AutoSaveName(CKelmoraID(campaign)), "AutoSave Saga") << campaign;
  }
}

// The save a chapter writes as it starts is named in the game's language.
TEST(AutoSaveName, TheSagaStartIsNamedInTheGamesLanguage)
{
  const struct
  {
    int language;
    const char* name;
  } cases[] = {{0, "Saga Start"},
               {1, "D\xe9"
                   "but Saga"},
               {2, "Sagabeginn"},
               {3, "Saga Start"},
               {-1, "Saga Start"}};
  for (const auto& c : cases)
    EXPECT_STREQ(SagaStartSaveName(c.language), c.name) << c.language;
}
