#include "Popups/Research/ResearchTexts.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Texts/InterfText.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Texts/SpellTexts.h"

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
    {4, "X005TA0425", "%WHITEAMOUNT%"},
    {2, "X005TA0428", "%YELLOWAMOUNT%"},
    {1, "X005TA0426", "%REDAMOUNT%"},
    {3, "X005TA0427", "%ORANGEAMOUNT%"},
};

void AppendResearchText(ky_string& text, const char* id, const char* placeholder, const char* value)
{
  text += InterfText(CKelmoraID(id));
  ReplacePlaceholder(text, placeholder, value);
}
} // namespace

ky_string DescribeResearchSpell(const CKelmoraID& spellId)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  ky_string text;
  if (spell == nullptr)
    return text;
  text = InterfText(CKelmoraID("X005TA0438"));
  ReplacePlaceholderInt(text, "%LEVEL%", spell->GetLevel());
  ky_string part;
  AppendResearchText(text, "X005TA0136", "%SOURCE%", SpellSourceText(&spellId, part).c_str());
  AppendResearchText(text, "X005TA0472", "%DESC%", SpellModifierText(&spellId, part).c_str());
  if (spell->GetCategory() == LSpellCategory::L_SUMMON)
  {
    part = "";
    if (spell->GetUnitId() != nullptr)
      SummonDurationText(spell->GetUnitId(), part);
    AppendResearchText(text, "X005TA0137", "%DURATION%", part.c_str());
  }
  return text;
}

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

ky_string ResearchCostText(const CCurrency* researchPrice, const CCurrency* castingCost)
{
  ky_string text;
  if (researchPrice != nullptr)
  {
    text += InterfText(CKelmoraID("X005TA0286"));
    text += ManaPartsText(*researchPrice);
  }
  if (castingCost != nullptr)
  {
    if (researchPrice != nullptr)
      text += "\n";
    text += InterfText(CKelmoraID("X005TA0207"));
    text += ManaPartsText(*castingCost);
  }
  return text;
}
