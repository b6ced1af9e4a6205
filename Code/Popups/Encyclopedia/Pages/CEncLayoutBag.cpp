/*
 * Fills the encyclopedia page of a bag, at construction and again when the bag changes. The
 * contents flag chooses the dialog and decides whether Fill stops after the general text or goes
 * on to the item icons and names.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutBag.h"

#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Popups/Encyclopedia/Pages/EncIcons.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"

#include <algorithm>
#include <string>

CEncLayoutBag::CEncLayoutBag(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                             const CKelmoraID& bag, int flags)
    : IEncLayout(host, rect, &bag, (flags & kContentsFlag) != 0 ? "DLG_R_C_BAG" : "DLG_R_C_MISC", objectMap),
      m_flags(flags)
{
  InstallErasers({"TXT_INFO"});
  // The numbered item controls are used only with the contents flag, so the same test guards them
  // here and in Fill.
  if ((flags & kContentsFlag) != 0)
    for (int k = 1; k <= kEncBagShown; ++k)
    {
      const std::string number = std::to_string(k);
      InstallErasers({("IMG_ITEM" + number).c_str(), ("TXT_ITEM" + number).c_str()});
    }
  if (const CKelBag* found = FindObjectAs<CKelBag>(objectMap, &bag))
    Fill(*found);
}

void CEncLayoutBag::OnObjectChanged(IKelScenarioObject* object)
{
  if (!IsSubject(object))
    return;
  if (const auto* bag = dynamic_cast<const CKelBag*>(object))
    Fill(*bag);
}

void CEncLayoutBag::Fill(const CKelBag& bag)
{
  const bool contents = (m_flags & kContentsFlag) != 0;
  const CKelInventory* inventory = bag.GetInventory();
  const int count = inventory->GetItemCount();
  SetText("TXT_INFO", EncBagText(contents, count).c_str());
  if (!contents)
    return;
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  // Controls count from 1 and inventory places from 0, so IMG_ITEM1 shows item 0. With nine items
  // six are shown, while the text above still receives the full count of nine.
  for (int k = 1; k <= std::min(count, kEncBagShown); ++k)
  {
    const CKelItem* item = FindObjectAs<CKelItem>(GetObjectMap(), inventory->GetItemAt(k - 1));
    const CKelmoraID* type = item != nullptr ? item->GetItemType() : nullptr;
    // An item that cannot be found leaves its numbered place unfilled; later items do not move up.
    if (type == nullptr)
      continue;
    const IItem* record = types != nullptr ? types->Find(*type) : nullptr;
    const std::string number = std::to_string(k);
    SetImage(("IMG_ITEM" + number).c_str(), EncItemIcon(*type));
    // A missing record costs only the name; the icon needs just the type id.
    SetText(("TXT_ITEM" + number).c_str(), record != nullptr ? record->GetName() : "");
  }
}
