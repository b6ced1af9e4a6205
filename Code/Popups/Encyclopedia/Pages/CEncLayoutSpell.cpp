/*
 * Shows a spell from the global spell table, with costs that depend on the page's flags and on the
 * viewer's lord. The constructor first settles which cost controls exist, deleting the unwanted
 * ones, and only then fills the page. Fill writes icon, title and details and leaves the mana
 * boxes to FillCastingCost, which must not run for a page whose cost controls were deleted.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutSpell.h"

#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Encyclopedia/Pages/EncIcons.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Strategic/Texts/SpellTexts.h"

namespace
{
const TStrategicSpell* EncGlobalSpell(const CKelmoraID& id)
{
  return FindRecord<TStrategicSpell>(LoadedTable(&CGlobalData::GetSpells), id);
}
}

CEncLayoutSpell::CEncLayoutSpell(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                                 const CKelmoraID& spell, int flags, const CKelmoraID* viewer)
    : IEncLayout(host, rect, &spell, "DLG_R_C_SPELL", objectMap), m_flags(flags)
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  InstallErasers({"TXT_SPELL_INFO", "TXT_INFO", "IMG_SPELL_ICON"});
  const TStrategicSpell* found = EncGlobalSpell(spell);
  if ((flags & EncFlags::kNoCastingCost) != 0)
  {
    // The caption goes together with the text and picture of each mana kind, so no empty cost row
    // remains.
    DeleteControl("TXT_CASTING_COST");
    for (const auto& box : kManaControls)
    {
      DeleteControl(box.text);
      DeleteControl(box.image);
    }
  }
  else
  {
    InstallErasers({"TXT_CASTING_COST", "TXT_ORANGE", "TXT_BLANC", "TXT_JAUNE", "TXT_ROUGE", "IMG_ORANGE",
                    "IMG_BLANC", "IMG_JAUNE", "IMG_ROUGE"});
    SetText("TXT_CASTING_COST", InterfText(CKelmoraID("X005TA0497")));
  }
  // The buy cost needs the flag, a known spell and a price; if one is missing, the box is removed.
  if ((flags & EncFlags::kBuyCost) != 0 && found != nullptr && found->GetBuyCost() != nullptr)
    SetText("TXT_BUY_COST", EncSpellBuyText(*found->GetBuyCost()).c_str());
  else
    DeleteControl("TXT_BUY_COST");
  if (found != nullptr)
    Fill(*found);
}

void CEncLayoutSpell::OnObjectChanged(IKelScenarioObject* object)
{
  // Spells are game data: only a spell given again is shown anew.
  if (const auto* spell = dynamic_cast<const TStrategicSpell*>(static_cast<IKelObject*>(object)))
    Fill(*spell);
}

void CEncLayoutSpell::Fill(const TStrategicSpell& spell)
{
  if (spell.GetId() != nullptr)
    SetImage("IMG_SPELL_ICON", EncSpellIcon(*spell.GetId()));
  SetText("TXT_SPELL_INFO", EncSpellTitleText(spell.GetName(), spell.GetDescription()).c_str());
  SetText("TXT_INFO", SpellInfoText(spell).c_str());
  FillCastingCost(spell);
}

void CEncLayoutSpell::FillCastingCost(const TStrategicSpell& spell)
{
  // Without a viewer there is no lord to price the spell for, so the caption set by the
  // constructor stays and the mana boxes are not written.
  if (!m_viewer || (m_flags & EncFlags::kNoCastingCost) != 0)
    return;
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetObjectMap(), &*m_viewer);
  // The casting cost is looked up by the lord's id, so the same spell can show different costs to
  // different viewers.
  const CCurrency* cost = player != nullptr && player->GetLordId() != nullptr
                              ? spell.GetCastingCost(*player->GetLordId())
                              : nullptr;
  // With no cost for this lord, the caption is replaced by another text and the mana boxes are
  // left as they are.
  if (cost == nullptr)
  {
    SetText("TXT_CASTING_COST", InterfText(CKelmoraID("X005TA0496")));
    return;
  }
  for (const auto& box : kManaControls)
    SetText(box.text, CurrencyKindText(*cost, box.kind).c_str());
}
