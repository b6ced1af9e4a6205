/*
 * Fills a dialog's controls for one spell or item id. The id's type decides whether the icon and
 * name come from the item on the map or from the global spell table, and the player's bank gives
 * the mana numbers. Each control is looked up by name, and one that is absent or of another class
 * is skipped.
 */
#include "Strategic/Views/SpellPanel.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Views/ViewTexts.h"

#include <cstdint>
#include <string>

namespace
{
// The icon and the name of what is aimed: an item's type, else a spell.
ITransImage* SpellPanelIcon(const IKelmoraObjectMap* map, const CKelmoraID& id, std::string& name)
{
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  KelmoraIconImgs::ImageList list;
  if (id.GetType() == CKelItem::kIdType)
  {
    const CKelItem* item = FindObjectAs<CKelItem>(map, &id);
    // The name comes from the item's type and the icon from the item object, each tested alone, so
    // one can be shown without the other.
    if (const IItem* type = GetMapItemType(map, id))
      name = type->GetName() != nullptr ? type->GetName() : "";
    if (icons && item != nullptr && item->GetItemType() != nullptr)
      icons->GetItemIcon(list, *item->GetItemType());
  }
  else
  {
    if (const TStrategicSpell* spell = GetGlobalSpell(id))
      name = spell->GetName() != nullptr ? spell->GetName() : "";
    if (icons)
      icons->GetSpellIcon(list, id);
  }
  // The first picture of the list is the icon; the others are let go.
  for (std::size_t n = 1; n < list.size(); ++n)
    delete list[n];
  // The caller owns the returned icon and must hand it on or delete it.
  return list.empty() ? nullptr : list.front();
}

void SpellPanelText(CDialogInterf* panel, const char* name, const std::string& text)
{
  auto* box = dynamic_cast<CTextBoxInterf*>(panel->FindControl(name));
  if (box == nullptr)
    return;
  if (SmartPtr<CKelFonts> fonts = CKelFonts::Get())
    box->SetFont(fonts->GetNormal());
  box->SetText(text.c_str());
}
}

void FillSpellPanel(CDialogInterf* panel, const IKelmoraObjectMap* map, const CKelmoraID& id,
                    const CKelPlayer* player)
{
  if (panel == nullptr)
    return;
  std::string name;
  ITransImage* icon = SpellPanelIcon(map, id, name);
  if (auto* picture = dynamic_cast<CPictureInterf*>(panel->FindControl("IMG_SPELL_ICON")))
  {
    const RECT& rect = picture->GetRect();
    // Centres the icon in the control: a picture 60 wide with an icon 40 wide gives an offset of
    // 10. An icon larger than the control gets a negative offset and sticks out evenly on both
    // sides.
    if (icon != nullptr)
      picture->SetImageOffset(POINT{((rect.right - rect.left) - icon->GetWidth()) / 2,
                                    ((rect.bottom - rect.top) - icon->GetHeight()) / 2});
    picture->SetImage(icon);
  }
  else
  {
    // No control took the icon over, so it is released here.
    delete icon;
  }
  SpellPanelText(panel, "TXT_SPELL_INFO", ViewText("X005TA0617", {{"%NAME%", name}}));
  // The icon and name are already set at this point; without a player the mana texts keep what
  // they showed before.
  if (player == nullptr)
    return;
  // The mana of the bank in its order G, R, Y, E, W, as signed amounts.
  const struct
  {
    const char* box;
    // The place in that order, counted from 0: 3 is E, 1 is R, 2 is Y and 4 is W. G, at 0, gets no
    // box.
    int amount;
  } kSpellPanelMana[] = {{"TXT_ORANGE", 3}, {"TXT_ROUGE", 1}, {"TXT_JAUNE", 2}, {"TXT_BLANC", 4}};
  // The cast to 16 bits is what makes the amount signed: 65535 is written as -1.
  for (const auto& mana : kSpellPanelMana)
    SpellPanelText(panel, mana.box,
                   std::to_string(static_cast<std::int16_t>(player->GetBank().Get(mana.amount))));
}
