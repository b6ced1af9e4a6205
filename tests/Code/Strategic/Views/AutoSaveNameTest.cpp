// The end of a turn saves a campaign apart from a skirmish.
#include "Strategic/Views/AutoSaveName.h"
#include "Base/CKelmoraID.h"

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
