/*
 * Stateless functions turn plain numbers and flags into page contents, answers and text
 * identifiers, so equal input gives equal results. Pages count from 0 and spell levels from 1; the
 * shift between them is made both when pages are filled and when a page is judged. The deciding
 * functions test in a fixed order and the first test that fails names the answer, which a text
 * function then maps to an identifier or null.
 */
#include "Popups/Research/ResearchRules.h"

#include <algorithm>

namespace
{
void AddResearchSpell(ResearchPages& pages, const ResearchSpell& spell)
{
  // Keeps the index below inside the array: level 1 goes to page 0, level 5 to page 4, levels 0
  // and 6 are dropped.
  if (spell.level < 1 || spell.level > kResearchPageCount)
    return;
  pages[static_cast<std::size_t>(spell.level - 1)].push_back(spell.id);
}
} // namespace

ResearchPages BuildResearchPages(const std::vector<ResearchSpell>& researchable,
                                 const std::vector<ResearchSpell>& known, int levelLimit,
                                 const std::function<bool(int level)>& levelAllowed)
{
  ResearchPages pages;
  // An empty levelAllowed grants every level; it is tested first because calling an empty
  // std::function throws.
  for (const ResearchSpell& spell : researchable)
    if (spell.level <= levelLimit && (!levelAllowed || levelAllowed(spell.level)))
      AddResearchSpell(pages, spell);
  for (const ResearchSpell& spell : known)
    AddResearchSpell(pages, spell);
  for (auto& page : pages)
    std::sort(page.begin(), page.end(),
              [](const CKelmoraID& a, const CKelmoraID& b) { return a.GetValue() < b.GetValue(); });
  return pages;
}

ResearchPageShow DecideResearchPage(int page, int levelLimit, bool levelAllowed)
{
  // With a limit of 3, page 2 passes and page 3, level 4, does not. This test comes first, so it
  // wins over a level that is also not granted.
  if (page + 1 > levelLimit)
    return ResearchPageShow::kAboveLimit;
  return levelAllowed ? ResearchPageShow::kList : ResearchPageShow::kNotAllowed;
}

const char* GetResearchPageText(ResearchPageShow show)
{
  switch (show)
  {
  case ResearchPageShow::kAboveLimit:
    return "X005TA0287";
  case ResearchPageShow::kNotAllowed:
    return "X005TA0444";
  case ResearchPageShow::kList:
    break;
  }
  return nullptr;
}

bool IsResearchOpen(ResearchPageShow show, bool hasSelection, bool selectedKnown)
{
  return show == ResearchPageShow::kList && hasSelection && !selectedKnown;
}

ResearchOrderAnswer DecideResearchOrder(bool hasMagicBuilding, bool researchedThisTurn, bool hasPrice,
                                        bool canPay)
{
  if (!hasMagicBuilding)
    return ResearchOrderAnswer::kNoMagicBuilding;
  if (researchedThisTurn)
    return ResearchOrderAnswer::kResearchedThisTurn;
  if (!hasPrice)
    return ResearchOrderAnswer::kNoPrice;
  return canPay ? ResearchOrderAnswer::kAsk : ResearchOrderAnswer::kCannotPay;
}

const char* GetResearchOrderText(ResearchOrderAnswer answer)
{
  switch (answer)
  {
  case ResearchOrderAnswer::kNoMagicBuilding:
    return "X005TA0074";
  case ResearchOrderAnswer::kResearchedThisTurn:
    return "X005TA0252";
  case ResearchOrderAnswer::kCannotPay:
    return "X005TA0251";
  case ResearchOrderAnswer::kAsk:
    return "X005TA0269";
  case ResearchOrderAnswer::kNoPrice:
    break;
  }
  return nullptr;
}
