#pragma once

#include "Base/CKelmoraID.h"

#include <array>
#include <functional>
#include <vector>

// The rules of the capital's research book that do not need its screen:
// what each page lists, what a page shows, when the research button is
// open and which answer an order gets.

constexpr int kResearchPageCount = 5;

// A spell with its level, as the pages sort it.
struct ResearchSpell
{
  CKelmoraID id;
  int level = 0;
};

using ResearchPages = std::array<std::vector<CKelmoraID>, kResearchPageCount>;

// Page n holds the spells of level n + 1: the researchable ones within the
// level limit and of a level the player is granted, then every known spell
// whatever its level; each page sorted by the identifier's 32-bit value.
// Levels outside 1..5 go on no page.
ResearchPages BuildResearchPages(const std::vector<ResearchSpell>& researchable,
                                 const std::vector<ResearchSpell>& known, int levelLimit,
                                 const std::function<bool(int level)>& levelAllowed);

// What a page shows in place of its list, if anything.
enum class ResearchPageShow
{
  kList,       // the list of the page
  kAboveLimit, // "X005TA0287": above the scenario's highest spell level
  kNotAllowed  // "X005TA0444": a level the player's lord is not granted
};

ResearchPageShow DecideResearchPage(int page, int levelLimit, bool levelAllowed);
// The text shown instead of the list; null while the list shows.
const char* GetResearchPageText(ResearchPageShow show);
// The research button is open only for a selected spell not yet known on a
// page whose list shows: a hidden list orders nothing.
bool IsResearchOpen(ResearchPageShow show, bool hasSelection, bool selectedKnown);

// The answer to an order, in the order the checks run.
enum class ResearchOrderAnswer
{
  kNoMagicBuilding,    // "X005TA0074"
  kResearchedThisTurn, // "X005TA0252"
  kNoPrice,            // nothing happens
  kCannotPay,          // "X005TA0251"
  kAsk                 // "X005TA0269", a question; yes sends the research
};

ResearchOrderAnswer DecideResearchOrder(bool hasMagicBuilding, bool researchedThisTurn, bool hasPrice,
                                        bool canPay);
// The text identifier of the answer; null for none.
const char* GetResearchOrderText(ResearchOrderAnswer answer);
