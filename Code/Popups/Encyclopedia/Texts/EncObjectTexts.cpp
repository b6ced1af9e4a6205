/*
 * Composes the page texts from templates in the interface text table, filling named placeholders
 * with the figures the caller passes in. Missing names become empty text or a fixed "nobody" line,
 * so no null reaches the string code. Where a piece has placeholders of its own, the order of the
 * replacements matters, since pieces may use the same names as the text around them.
 */
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

namespace
{
ky_string EncObjectText(const char* id)
{
  return ky_string(InterfText(CKelmoraID(id)));
}

// Keeps a null name from reaching a string constructor or a replacement.
const char* EncObjectOr(const char* text)
{
  return text != nullptr ? text : "";
}

ky_string EncCurrency(const CCurrency& amount)
{
  // Serves as the buffer for CurrencyText; the result is returned by value, so callers hold no
  // reference to this local.
  ky_string text;
  return CurrencyText(amount, text);
}

// The ids do not run with the kind: 0 takes X005TA0066 and 1 takes X005TA0065.
const char* EncLordText(int lordKind)
{
  if (lordKind == 0)
    return "X005TA0066";
  if (lordKind == 1)
    return "X005TA0065";
  return "X005TA0067";
}

// Appends text whose placeholders are still open; EncPlayerText fills them afterwards. The
// viewer's own page gets a single line. War adds one text after the common opening, peace and
// alliance add a shared text and then their own, and a neutral player gets the opening and the
// blank line alone.
void EncAppendRelation(ky_string& text, EncRelation relation)
{
  switch (relation)
  {
  case EncRelation::kSelf:
    text += EncObjectText("X005TA0350");
    return;
  case EncRelation::kWar:
  case EncRelation::kPeace:
  case EncRelation::kAlliance:
  case EncRelation::kNeutral:
    break;
  }
  text += EncObjectText("X005TA0351");
  text += "\n\n";
  if (relation == EncRelation::kWar)
    text += EncObjectText("X005TA0352");
  else if (relation == EncRelation::kPeace || relation == EncRelation::kAlliance)
  {
    text += EncObjectText("X005TA0353");
    text += EncObjectText(relation == EncRelation::kAlliance ? "X005TA0355" : "X005TA0354");
  }
}
}

ky_string EncOwnerRaceText(const char* raceName)
{
  return raceName != nullptr ? ky_string(raceName) : EncObjectText("X005TA0155");
}

// raceText is expected ready made, as EncOwnerRaceText gives it, so an ownerless stack still has a
// line there.
ky_string EncStackNoSpyText(const char* leaderName, const ky_string& raceText)
{
  ky_string text(EncObjectOr(leaderName));
  text += "\n";
  text += raceText;
  text += "\n\n";
  text += EncObjectText("X005TA0409");
  return text;
}

ky_string EncCityInfoText(const char* name, const ky_string& raceText, const EncCityRank& rank,
                          int regeneration)
{
  ky_string text(EncObjectText("X005TA0429"));
  ReplacePlaceholder(text, "%NAME%", EncObjectOr(name));
  ReplacePlaceholder(text, "%RACE%", raceText.c_str());
  ky_string level;
  if (rank.capital)
    level = EncObjectText("X005TA0095");
  else
  {
    level = EncObjectText("X005TA0663");
    // The village text has a "%LEVEL%" of its own, filled before the text goes into the outer
    // "%LEVEL%". A capital shows no number and its villageSize is not read.
    ReplacePlaceholderInt(level, "%LEVEL%", rank.villageSize);
  }
  ReplacePlaceholder(text, "%LEVEL%", level.c_str());
  ReplacePlaceholderInt(text, "%HP%", regeneration);
  return text;
}

ky_string EncCityNoSpyText(const char* name, const ky_string& raceText)
{
  ky_string text(EncObjectText("X005TA0433"));
  ReplacePlaceholder(text, "%NAME%", EncObjectOr(name));
  ReplacePlaceholder(text, "%RACE%", raceText.c_str());
  return text;
}

ky_string EncCityStackText(const char* leaderName)
{
  // Without a leader the page says so, not "Led by" nobody.
  if (leaderName == nullptr)
    return EncObjectText("X005TA0619");
  ky_string text(EncObjectText("X005TA0431"));
  ReplacePlaceholder(text, "%LEADER%", leaderName);
  return text;
}

ky_string EncRuinClosedText(bool looted, const char* title)
{
  ky_string text(EncObjectText(looted ? "X005TA0186" : "X005TA0187"));
  ReplacePlaceholder(text, "%RUINNAME%", EncObjectOr(title));
  return text;
}

ky_string EncBagText(bool contents, int itemCount)
{
  if (!contents)
    return EncObjectText("X005TA0171");
  // With kEncBagShown at 6, a bag of 6 items gives an empty text and one of 7 gives the text for
  // too many.
  return itemCount > kEncBagShown ? EncObjectText("X005TA0652") : ky_string();
}

ky_string EncSiteText(const char* title, const char* description)
{
  ky_string text(EncObjectOr(title));
  text += "\n\n";
  text += EncObjectOr(description);
  return text;
}

// No graves give an empty text, without the heading.
ky_string EncTombText(const std::vector<EncTombEntry>& entries)
{
  ky_string text;
  if (!entries.empty())
    text = EncObjectText("X005TA0097");
  const ky_string nobody = EncObjectText("X005TA0155");
  for (const EncTombEntry& entry : entries)
  {
    // Each grave's line is filled before the next is appended. The lines share the same
    // placeholder names, so filling them after the loop could not tell one grave from another.
    text += EncObjectText("X005TA0098");
    ReplacePlaceholder(text, "%NAME%", entry.stack.c_str());
    ReplacePlaceholder(text, "%KILLER%", entry.killer != nullptr ? entry.killer : nobody.c_str());
  }
  return text;
}

ky_string EncRodText(const char* raceName)
{
  ky_string text(EncObjectText("X005TA0658"));
  ReplacePlaceholder(text, "%NAME%", EncObjectOr(raceName));
  return text;
}

ky_string EncCrystalIncomeText(const CCurrency& income)
{
  ky_string text(EncObjectText(TextId::kIncome));
  text += " ";
  text += EncCurrency(income);
  text += "\n";
  return text;
}

// Ground of the viewer's own race gives one text and nothing else. Otherwise the text names the
// race or says there is none, and a given viewer adds a second paragraph. A viewer of another race
// on named ground thus gets X005TA0340 with the name, a blank line and X005TA0343.
ky_string EncCrystalOwnerText(const char* groundRaceName, const EncCrystalViewer& viewer)
{
  if (groundRaceName != nullptr && viewer.given && viewer.sameRace)
    return EncObjectText("X005TA0341");
  ky_string text;
  if (groundRaceName != nullptr)
  {
    text = EncObjectText("X005TA0340");
    ReplacePlaceholder(text, "%RACE%", groundRaceName);
  }
  else
    text = EncObjectText("X005TA0342");
  if (viewer.given)
  {
    text += "\n\n";
    text += EncObjectText("X005TA0343");
  }
  return text;
}

ky_string EncRaceShareText(const char* raceName, int cells, int total)
{
  ky_string text(EncObjectText("X005TA0541"));
  ReplacePlaceholder(text, "%RACE%", EncObjectOr(raceName));
  ReplacePlaceholderInt(text, "%NOW%", cells);
  ReplacePlaceholderInt(text, "%TOTAL%", total);
  // Multiplying first keeps the fraction that cells / total would lose: 1 of 3 gives 100 / 3 = 33.
  // The result rounds down, so the shares of several races may add up to less than 100. The
  // product stays within a 32-bit int up to 21,474,836 cells.
  ReplacePlaceholderInt(text, "%PERCENT%", total > 0 ? cells * 100 / total : 0);
  return text;
}

ky_string EncItemText(const char* name, const char* description, const CCurrency* wandCost)
{
  ky_string text(EncObjectText("X005TA0660"));
  ReplacePlaceholder(text, "%NAME%", EncObjectOr(name));
  ReplacePlaceholder(text, "%DESC%", EncObjectOr(description));
  if (wandCost != nullptr)
  {
    // The cost line put in here is expected to bring a "%CASTCOST%" of its own, which the next
    // call fills with the amount. Swapping the two calls would lose the line.
    ReplacePlaceholder(text, "%CASTCOST%", EncObjectText("X005TA0661").c_str());
    ReplacePlaceholder(text, "%CASTCOST%", EncCurrency(*wandCost).c_str());
  }
  else
    ReplacePlaceholder(text, "%CASTCOST%", "");
  return text;
}

ky_string EncItemPriceText(const CCurrency& value)
{
  ky_string text(EncObjectText("X005TA0529"));
  ReplacePlaceholder(text, "%PRICE%", EncCurrency(value).c_str());
  return text;
}

ky_string EncPlayerText(const char* name, const char* description, int lordKind, EncRelation relation)
{
  ky_string text(EncObjectOr(description));
  text += "\n\n";
  // Must come before the replacements, which then cover the description and the relation text
  // together; either may name the player or the lord's type.
  EncAppendRelation(text, relation);
  ReplacePlaceholder(text, "%PLAYER%", EncObjectOr(name));
  ReplacePlaceholder(text, "%TYPE%", EncObjectText(EncLordText(lordKind)).c_str());
  return text;
}

ky_string EncSpellTitleText(const char* name, const char* description)
{
  ky_string text(EncObjectText("X005TA0653"));
  ReplacePlaceholder(text, "%NAME%", EncObjectOr(name));
  ReplacePlaceholder(text, "%DESC%", EncObjectOr(description));
  return text;
}

ky_string EncSpellBuyText(const CCurrency& cost)
{
  // The text returned by EncCurrency is a temporary that lives to the end of the statement, long
  // enough for its c_str().
  ky_string text(EncObjectText("X005TA0530"));
  ReplacePlaceholder(text, "%COST%", EncCurrency(cost).c_str());
  return text;
}

ky_string EncBuildingNameText(const char* name)
{
  ky_string text(EncObjectText("X005TA0657"));
  ReplacePlaceholder(text, "%NAME%", EncObjectOr(name));
  return text;
}
