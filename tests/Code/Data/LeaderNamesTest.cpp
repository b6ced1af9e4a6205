#include "Data/Races/CRaceLeaderNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
CRaceLeaderNames::Entry LeaderNamesEntry(const char* name, bool male)
{
  CRaceLeaderNames::Entry entry;
  std::strncpy(entry.name, name, CRaceLeaderNames::kNameSize - 1);
  entry.male = male;
  return entry;
}

std::string LeaderNamesShown(const char* name)
{
  return name != nullptr ? name : "(none)";
}

// The search walks each name once from the start, wrapping round; a list
// without a name of the sex asked gives none (the name stays empty) instead
// of another sex's name or a search without end.
TEST(LeaderNames, SearchTakesEachNameOnce)
{
  const CRaceLeaderNames mixed(
      CKelmoraID("G000RR0001"),
      {LeaderNamesEntry("Arn", true), LeaderNamesEntry("Berta", false), LeaderNamesEntry("Carl", true)});
  const CRaceLeaderNames menOnly(CKelmoraID("G000RR0002"),
                                 {LeaderNamesEntry("Dirk", true), LeaderNamesEntry("Ewald", true)});
  const CRaceLeaderNames none(CKelmoraID("G000RR0003"), {});
  struct
  {
    const CRaceLeaderNames& names;
    int start;
    bool male;
    const char* expected;
  } const cases[] = {
      {mixed, 0, true, "Arn"},      {mixed, 1, true, "Carl"},    {mixed, 2, false, "Berta"},
      {mixed, 2, true, "Carl"},     {menOnly, 1, true, "Ewald"}, {menOnly, 0, false, nullptr},
      {menOnly, 1, false, nullptr}, {none, 0, true, nullptr},    {mixed, 3, true, nullptr},
      {mixed, -1, false, nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeaderNamesShown(c.names.FindName(c.start, c.male)), LeaderNamesShown(c.expected))
        << "start " << c.start << ", male " << c.male << " of " << c.names.GetCount() << " names";
}
}
