/*
 * Shows an item type's data, whether the page was opened on the type itself or on an item lying in
 * the scenario. The constructor resolves the subject to a type id and Fill looks that id up in the
 * global item table; a change of the subject item resolves its type again and refills. An id that
 * cannot be resolved leaves the dialog unfilled.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutItem.h"

#include "Base/CCurrency.h"
#include "Data/Items/CItemWand.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Popups/Encyclopedia/Pages/EncIcons.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"

namespace
{
// Item types are identified by this type code; items on the map by theirs.
constexpr int kEncItemTypeCode = 10;
// The flags of an item among a merchant's goods.
constexpr int kEncItemPriceFlags = 2;

// The type of the item, or the type itself.
const CKelmoraID* EncItemTypeOf(const CKelmoraID& subject, const IKelmoraObjectMap* map)
{
  // The result points into the subject or into the scenario's item, so it is meant for use at once
  // and is not kept.
  if (subject.GetType() == kEncItemTypeCode)
    return &subject;
  const CKelItem* item = FindObjectAs<CKelItem>(map, &subject);
  return item != nullptr ? item->GetItemType() : nullptr;
}
}

CEncLayoutItem::CEncLayoutItem(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                               const CKelmoraID& item, int flags)
    : IEncLayout(host, rect, &item, "DLG_R_C_ITEM", objectMap), m_flags(flags)
{
  InstallErasers({"TXT_SPELL_INFO", "TXT_PRICE", "IMG_SPELL_ICON"});
  if (const CKelmoraID* type = EncItemTypeOf(item, objectMap))
    Fill(*type);
}

void CEncLayoutItem::OnObjectChanged(IKelScenarioObject* object)
{
  if (!IsSubject(object))
    return;
  if (const auto* item = dynamic_cast<const CKelItem*>(object);
      item != nullptr && item->GetItemType() != nullptr)
    Fill(*item->GetItemType());
}

void CEncLayoutItem::Fill(const CKelmoraID& itemType)
{
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  const IItem* type = types != nullptr ? types->Find(itemType) : nullptr;
  if (type == nullptr)
    return;
  SetImage("IMG_SPELL_ICON", EncItemIcon(itemType));
  // Only a wand passes a casting cost; for other items the text builder gets null.
  const auto* wand = dynamic_cast<const CItemWand*>(type);
  SetText("TXT_SPELL_INFO", EncItemText(type->GetName(), type->GetDescription(),
                                        wand != nullptr ? wand->GetCastingCost() : nullptr)
                                .c_str());
  // The flags are compared as a whole, not tested as a bit: 2 shows the price, 3 would not.
  if (m_flags == kEncItemPriceFlags && type->GetValue() != nullptr)
    SetText("TXT_PRICE", EncItemPriceText(*type->GetValue()).c_str());
  if (GetDialog() != nullptr)
    GetDialog()->Invalidate();
}
