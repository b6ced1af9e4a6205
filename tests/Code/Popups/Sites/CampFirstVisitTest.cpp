/*
 * Runs CampFirstVisit over a table of free places and offered unit sizes, checking the text id and
 * whether the screen closes.
 */
#include "Popups/Sites/Rules/CampFirstVisit.h"

#include <gtest/gtest.h>

#include <string>

TEST(CampFirstVisit, TheFirstLookAtACampTellsWhatTheStackCanHire)
{
  struct Case
  {
    const char* what;
    int free;
    bool big;
    bool small;
    bool empty;
    std::string text;
    bool closes;
  };
  // With one free place an empty camp says nothing and stays open, while with zero or two places
  // it gives X005TA0514 and closes.
  const Case cases[] = {
      {"one place, only small units: nothing", 1, false, true, false, "", false},
      {"one place, big and small units", 1, true, true, false, "X005TA0501", false},
      {"one place, only big units", 1, true, false, false, "X005TA0502", false},
      {"one place, an empty camp: nothing, the screen stays", 1, false, false, true, "", false},
      {"no place, units offered: full, the screen stays", 0, true, true, false, "X005TA0247", false},
      {"two places, an empty camp: closes", 2, false, false, true, "X005TA0514", true},
      {"no place, an empty camp: closes", 0, false, false, true, "X005TA0514", true},
      {"room to hire: nothing", 3, true, true, false, "", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const SCampFirstVisit visit = CampFirstVisit(c.free, c.big, c.small, c.empty);
    // textId may be null when there is nothing to tell; it is read as "" here, so the table writes
    // "" for no text.
    EXPECT_EQ(visit.textId ? visit.textId : "", c.text);
    EXPECT_EQ(visit.closes, c.closes);
  }
}
