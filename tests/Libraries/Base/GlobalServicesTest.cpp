/*
 * Checks the order in which registered services are ended. Each ending function appends one
 * character to g_ended, which the tests share, so each test clears it first. Started() is static
 * and registers with the newest living owner, which ends its services when it is destroyed or told
 * to with EndAll().
 */
#include "Base/Shell/CGlobalServices.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string g_ended;

template <char Name> void End()
{
  g_ended += Name;
}

void EndAndStartAnother()
{
  g_ended += 'x';
  CGlobalServices::Started("late", &End<'l'>);
}

TEST(GlobalServices, EndNewestFirstAndRestartedServicesMoveUp)
{
  g_ended.clear();
  {
    CGlobalServices owner;
    CGlobalServices::Started("a", &End<'a'>);
    CGlobalServices::Started("b", &End<'b'>);
    CGlobalServices::Started("c", &End<'c'>);
    CGlobalServices::Started("a", &End<'a'>); // started again after c: it ends first
    EXPECT_EQ(owner.Names(), (std::vector<std::string>{"b", "c", "a"}));
  }
  EXPECT_EQ(g_ended, "acb");
}

TEST(GlobalServices, TheNewestOwnerTakesTheServicesAndEndAllCanBeRepeated)
{
  g_ended.clear();
  CGlobalServices outer;
  CGlobalServices::Started("outer", &End<'o'>);
  {
    CGlobalServices inner;
    CGlobalServices::Started("inner", &End<'i'>);
    EXPECT_EQ(outer.Names(), std::vector<std::string>{"outer"});
  }
  EXPECT_EQ(g_ended, "i");
  CGlobalServices::Started("after", &End<'f'>); // the outer owner is the newest again
  outer.EndAll();
  outer.EndAll();
  EXPECT_EQ(g_ended, "ifo");
  EXPECT_TRUE(outer.Names().empty());
}

TEST(GlobalServices, AServiceThatAnEndingStartsIsEndedToo)
{
  g_ended.clear();
  CGlobalServices owner;
  CGlobalServices::Started("first", &End<'1'>);
  CGlobalServices::Started("restarter", &EndAndStartAnother);
  owner.EndAll();
  // The restarter is the newest, so x comes first; it registers "late", which is then the newest
  // and ends before "first".
  EXPECT_EQ(g_ended, "xl1");
}
} // namespace
