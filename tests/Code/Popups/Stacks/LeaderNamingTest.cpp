/*
 * Checks the name sent for a leader and the name proposed for one. The first test runs a table of
 * typed texts through the check. The second loads the sample data, finds a unit's race and looks
 * for the proposal among that race's names.
 */
#include "SampleGlobals.h"

#include "Base/CKelmoraID.h"
#include "Base/Random.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Popups/Stacks/Hire/LeaderNaming.h"
#include "Server/Rules/UnitLookups.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A name of blanks is no name; any other is sent as typed, blanks included.
TEST(LeaderNaming, NameOfBlanksIsRefused)
{
  const struct
  {
    // May be null, which gives the empty name just as blanks do.
    const char* typed;
    const char* sent;
  } cases[] = {{"", ""},           {"   ", ""},          {"\t ", ""},  {"Arn", "Arn"},
               {" Arn ", " Arn "}, {"Arn Bo", "Arn Bo"}, {nullptr, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(CheckedLeaderName(c.typed), c.sent) << "typed '" << (c.typed ? c.typed : "(null)") << "'";
}

// Whatever the random start, the name proposed is one of the race's names
// of the leader's sex.
TEST(LeaderNaming, ProposesANameOfTheRaceAndSex)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  for (const char* type : {"G000UU1101", "G000UU1102", "G000UU3102", "G000UU4101", "G000UU4103"})
  {
    const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(CKelmoraID(type)));
    ASSERT_NE(soldier, nullptr) << type;
    const TRaceType* race = FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *soldier->GetRaceId());
    ASSERT_NE(race, nullptr) << type;
    const CRaceLeaderNames& names = race->GetLeaderNames();
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
      // The seed is set before each proposal and printed on failure, so a failing name can be
      // produced again.
      SeedRandomCrt(seed);
      const std::string proposed = ProposeLeaderName(CKelmoraID(type));
      bool found = false;
      // Entry i counts if its text matches and FindName, given i and the soldier's sex, gives the
      // text of entry i itself.
      for (int i = 0; i < names.GetCount(); ++i)
        found = found ||
                (proposed == names.GetName(i) && names.FindName(i, soldier->IsMale()) == names.GetName(i));
      EXPECT_TRUE(found) << type << " seed " << seed << " proposed '" << proposed << "'";
    }
  }
}
}
