#include "Popups/Research/ResearchTexts.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

namespace
{
// The bank's index of each mana, in the order the texts name them.
struct ResearchManaPart
{
  int index;
  const char* text;
  const char* placeholder;
};
constexpr ResearchManaPart kResearchManaParts[] = {
    {4, TextId::kWhiteAmount, "%WHITEAMOUNT%"},
    {2, TextId::kYellowAmount, "%YELLOWAMOUNT%"},
    {1, TextId::kRedAmount, "%REDAMOUNT%"},
    {3, TextId::kOrangeAmount, "%ORANGEAMOUNT%"},
};
} // namespace

ky_string ManaPartsText(const CCurrency& amounts)
{
  ky_string text;
  for (const ResearchManaPart& part : kResearchManaParts)
  {
    const int amount = amounts.Get(part.index);
    if (amount <= 0)
      continue;
    ky_string piece(InterfText(CKelmoraID(part.text)));
    ReplacePlaceholderInt(piece, part.placeholder, amount);
    text += " ";
    text += piece;
  }
  return text;
}

namespace
{
// A price is written the one way every price is: gold first, then each mana, by commas.
ky_string CostPartsText(const CCurrency& amounts)
{
  ky_string parts;
  ky_string text(" ");
  text += CurrencyText(amounts, parts);
  return text;
}
} // namespace

ky_string ResearchCostText(const CCurrency* researchPrice, const CCurrency* castingCost)
{
  ky_string text;
  // Both name their gold as well: the text names all that is asked.
  if (researchPrice != nullptr)
  {
    text += InterfText(CKelmoraID("X005TA0286"));
    text += CostPartsText(*researchPrice);
  }
  if (castingCost != nullptr)
  {
    if (researchPrice != nullptr)
      text += "\n";
    text += InterfText(CKelmoraID(TextId::kCastingCost));
    text += CostPartsText(*castingCost);
  }
  return text;
}
