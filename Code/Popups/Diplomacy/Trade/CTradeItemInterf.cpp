/*
 * Lets the player choose an item stored in one of their cities and passes it on to the price
 * screen. The constructor collects the player's cities once into m_cities, and a row of the city
 * list is an index into it. Choosing a row sets m_selected and runs ShowCityItems, which rebuilds
 * m_groups; the item list draws, opens pages and trades from that object. TradeSelectedItem then
 * hides this popup and hands the item and its city to CDiplomacyInterf. Meanwhile a timer blinks
 * the chosen city on the minimap until the destructor stops it.
 */
#include "Popups/Diplomacy/Trade/CTradeItemInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Diplomacy/View/CDiplomacyInterf.h"
#include "Popups/DragDrop/Inventories/CItemCount.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

namespace
{
constexpr const char* kTradeItemDialog = "DLG_TRADE_ITEM";
constexpr std::uint32_t kTradeItemBlinkInterval = 200;
constexpr int kTradeItemTextGap = 5;
constexpr int kTradeItemTextMargin = 3;
}

CTradeItemInterf::CTradeItemInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& receiver,
                                   CDiplomacyInterf* diplomacy)
    : CKelPopupInterf(kTradeItemDialog, openingTask, phase), m_phase(phase), m_diplomacy(diplomacy),
      m_receiver(receiver)
{
  CDialogInterf* dialog = GetDialog();
  const auto eraser = [this]
  { return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground); };
  if (dialog != nullptr)
    if (CInterface* place = dialog->FindControl("IMG_PALMAP"))
    {
      // Copied, not referenced, because the placeholder is deleted before its rectangle is used
      // for the minimap.
      const RECT rect = place->GetRect();
      dialog->DeleteControl("IMG_PALMAP");
      dialog->AddChild(new CPalMapInterf(dialog, rect));
    }
  // The id is kept so that the destructor can remove the timer: its handler points at this popup
  // and must not fire once the popup is gone.
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    m_timer = shell->AddTimer(new CTimerHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::OnBlinkTimer),
                              kTradeItemBlinkInterval);
  if (CButtonInterf* close = BindButton(
          dialog, "BTN_CLOSE", kTradeItemDialog,
          new CButtonIntHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::OnClose), kEscapeKey))
    close->SetEraseBgHandler(eraser());
  if (CButtonInterf* trade =
          BindButton(dialog, "BTN_TRADE", kTradeItemDialog,
                     new CButtonIntHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::TradeSelectedItem),
                     kEnterKey))
    trade->SetEraseBgHandler(eraser());
  SetControlText(dialog, "TXT_TITLE", ViewText("X005TA0584").c_str(), eraser());
  const IKelmoraObjectMap* map = phase->GetObjectMap();
  const CFortificationList* list = GetFortificationList(map);
  if (list != nullptr)
    for (auto it = list->Begin(); it != list->End(); ++it)
    {
      const CKelmoraID& id = *it;
      const CFortification* city = FindFortification(id, list, map);
      if (city != nullptr && CKelmoraID::Equal(city->GetOwnerId(), phase->GetPlayerId()))
        m_cities.push_back({id, city->GetName() != nullptr ? city->GetName() : ""});
    }
  if (CTextListBox* cities = BindTextListBox(
          dialog, "TLBOX_CITY_LISTING", kTradeItemDialog,
          new CTLBoxGetTextHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::GetCityText)))
  {
    cities->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::OnCitySelected));
    cities->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::OnCityRightButton));
    cities->SetEraseBgHandler(eraser());
    // Row n shows m_cities[n], so the vector has to be filled before the count is set.
    cities->SetItemCount(static_cast<int>(m_cities.size()));
    if (!m_cities.empty())
      cities->SetSelectedIndex(0);
  }
  if (CListBoxInterf* items = BindListBoxDisplay(
          dialog, "MLBOX_RINVENTORY", kTradeItemDialog,
          new CLBoxDisplayHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::DrawItemLine)))
  {
    items->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::OnItemDoubleClick));
    items->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CTradeItemInterf>(this, &CTradeItemInterf::OnItemRightButton));
  }
  // Fills the item list for the first city directly, without depending on the selection above to
  // call back. With no cities, index 0 is out of range, which leaves the list empty and the trade
  // button disabled.
  ShowCityItems(0);
  PlayPopupSound(SoundEffect::kOpenBook);
}

CTradeItemInterf::~CTradeItemInterf()
{
  PlayPopupSound(SoundEffect::kCloseBook);
  // The timer goes before the mark is restored, so that no later tick can undo it. A zero id means
  // there is none to remove.
  if (m_timer != 0)
    if (const SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_timer);
  // The last tick may have left this city in its off phase; without this it would stay so on the
  // minimap after the popup closes.
  if (m_blinking.IsValid())
    MarkCity(m_blinking, true);
}

int CTradeItemInterf::GetGroupCount() const
{
  return m_groups ? m_groups->GetSize() : 0;
}

void CTradeItemInterf::GetCityText(std::string& text, CTLBoxDisplayParm&, bool, int index)
{
  text = index >= 0 && index < static_cast<int>(m_cities.size())
             ? m_cities[static_cast<std::size_t>(index)].name
             : "";
}

bool CTradeItemInterf::OnCitySelected(int index, bool select, POINT*)
{
  // A deselected row changes nothing. The range test also keeps m_selected from ever being
  // negative, which the later checks rely on: they test just the upper bound.
  if (select && index >= 0 && index < static_cast<int>(m_cities.size()))
  {
    m_selected = index;
    ShowCityItems(index);
  }
  return true;
}

void CTradeItemInterf::OnCityRightButton(unsigned message, int index, const POINT&)
{
  if (message == WM_RBUTTONDOWN && index >= 0 && index < static_cast<int>(m_cities.size()))
    m_phase->ShowEncyclopedia(m_cities[static_cast<std::size_t>(index)].id, 0);
}

// Rebuilds the item rows from the city's current inventory, looked up again by id. A bad index, a
// city not found on the map or one without an inventory leaves the vector empty.
void CTradeItemInterf::ShowCityItems(int index)
{
  const IKelmoraObjectMap* map = m_phase->GetObjectMap();
  std::vector<CKelmoraID> items;
  if (index >= 0 && index < static_cast<int>(m_cities.size()))
  {
    const CKelmoraID& id = m_cities[static_cast<std::size_t>(index)].id;
    const CFortification* city = FindObjectAs<CFortification>(map, &id);
    if (const CKelInventory* inventory = city != nullptr ? city->GetInventory() : nullptr)
      for (int n = 0; n < inventory->GetItemCount(); ++n)
        if (const CKelmoraID* item = inventory->GetItemAt(n))
          items.push_back(*item);
  }
  // Items of one kind share a row: three of one kind and one of another give two rows. Row counts
  // are therefore taken from m_groups, not from items.
  m_groups = std::make_unique<CItemCount>(items, map, nullptr, nullptr);
  CDialogInterf* dialog = GetDialog();
  if (auto* list = FindControlAs<CListBoxInterf>(dialog, "MLBOX_RINVENTORY"))
  {
    list->SetItemCount(m_groups->GetSize());
    // Each rebuild moves the selection to the first row, or to -1 for an empty list, also when the
    // rebuild comes from OnObjectChanged.
    list->SetSelectedIndex(m_groups->GetSize() > 0 ? 0 : -1);
    list->Invalidate();
  }
  if (auto* trade = FindControlAs<CButtonInterf>(dialog, "BTN_TRADE"))
  {
    trade->SetState(m_groups->GetSize() > 0 ? IS_NORMAL : IS_DISABLED);
    trade->Invalidate();
  }
}

void CTradeItemInterf::DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState, int index,
                                    bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Drawing below starts at 0,0 of the display, so the background is shifted back by the row's
  // position: a row at 40,100 gives an offset of -40,-100.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  const CKelmoraID* type = m_groups ? m_groups->GetGroupType(index) : nullptr;
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  const IItem* item = type != nullptr && types != nullptr ? types->Find(*type) : nullptr;
  if (item == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  int left = 0;
  KelmoraIconImgs::ImageList icons;
  if (const SmartPtr<KelmoraIconImgs> set = KelmoraIconImgs::Get())
    set->GetItemIcon(icons, *type);
  const RECT clip{0, 0, size->width, size->height};
  // The images in the list belong to this method. Just the first is drawn, but the loop goes on to
  // delete the others, which would leak otherwise.
  for (std::size_t n = 0; n < icons.size(); ++n)
  {
    if (n == 0)
    {
      icons[n]->Draw(display, POINT{0, 0}, &clip);
      left = icons[n]->GetWidth();
    }
    delete icons[n];
  }
  const std::string text =
      ViewText(TextId::kItemValueCount,
               {{"%NAME%", item->GetName() != nullptr ? item->GetName() : ""},
                {"%VALUE%", std::to_string(item->GetValue() != nullptr ? item->GetValue()->Get(0) : 0)},
                {"%NUM%", std::to_string(m_groups->GetTypeCount(*type))}});
  // With an icon 32 wide on a display 200 wide, the text runs from x 37 to 197; without an icon it
  // starts at 5.
  DrawInkText(display,
              RECT{left + kTradeItemTextGap, kTradeItemTextMargin, size->width - kTradeItemTextMargin,
                   size->height - kTradeItemTextMargin},
              text.c_str());
  if (selected)
    DrawHighlightFrame(display);
}

void CTradeItemInterf::OnItemDoubleClick(int index)
{
  // The index is just a guard; TradeSelectedItem trades the row that the list reports as selected.
  if (index >= 0 && GetGroupCount() > 0)
    TradeSelectedItem();
}

void CTradeItemInterf::OnItemRightButton(unsigned message, int index, const POINT&)
{
  const CKelmoraID* item = m_groups ? m_groups->GetGroupItem(index) : nullptr;
  if (message == WM_RBUTTONDOWN && item != nullptr)
    m_phase->ShowEncyclopedia(*item, 0);
}

void CTradeItemInterf::TradeSelectedItem()
{
  CDialogInterf* dialog = GetDialog();
  auto* list = FindControlAs<CListBoxInterf>(dialog, "MLBOX_RINVENTORY");
  const int index = list != nullptr ? list->GetSelectedIndex() : 0;
  const CKelmoraID* item = m_groups ? m_groups->GetGroupItem(index) : nullptr;
  // Nothing is traded when the row has no item or no diplomacy screen was given. The last test
  // covers a player without cities, where m_selected is 0 and the size is 0 too.
  if (item == nullptr || m_diplomacy == nullptr || m_selected >= static_cast<int>(m_cities.size()))
    return;
  const IKelmoraObjectMap* map = m_phase->GetObjectMap();
  const int value = DiploThingValue(map, *item);
  // For a value of 400 the question names the price of 400 and 800 as the higher figure.
  const std::string question = ViewText("X005TA0321", {{"%NAME%", DiploThingName(map, *item)},
                                                       {"%PRICE%", GoldPriceText(value)},
                                                       {"%HIGHER%", std::to_string(2 * value)}});
  HideDiploPopup(this);
  m_diplomacy->OpenPriceScreen(question, *item, m_cities[static_cast<std::size_t>(m_selected)].id);
}

void CTradeItemInterf::OnObjectChanged(IKelScenarioObject* object)
{
  if (object == nullptr || object->GetId() == nullptr)
    return;
  const int type = object->GetId()->GetType();
  // The object is not compared with the chosen city, so a change to any city or item rebuilds the
  // rows.
  if (type == CFortification::kIdType || type == CKelItem::kIdType)
    ShowCityItems(m_selected);
}

void CTradeItemInterf::OnClose()
{
  Close();
}

void CTradeItemInterf::MarkCity(const CKelmoraID& id, bool shown)
{
  const SmartPtr<CPalMap> minimap = CPalMap::Get();
  const IKelmoraObjectMap* map = m_phase->GetObjectMap();
  const CFortification* city = FindObjectAs<CFortification>(map, &id);
  if (!minimap || city == nullptr)
    return;
  minimap->UpdateFortification(*city, m_phase->GetPlayerId(), map, shown);
  minimap->RedrawViews();
}

void CTradeItemInterf::OnBlinkTimer()
{
  if (m_selected >= static_cast<int>(m_cities.size()))
    return;
  const CKelmoraID& selected = m_cities[static_cast<std::size_t>(m_selected)].id;
  // When the choice has moved, the former city is first put back as shown, since the last tick may
  // have left it in its off phase.
  if (!(selected == m_blinking))
  {
    if (m_blinking.IsValid())
      MarkCity(m_blinking, true);
    m_blinking = selected;
  }
  // The phase carries over between cities: if the former one was last marked false, the new one
  // starts with true, then false, and so on.
  m_blink = !m_blink;
  MarkCity(m_blinking, m_blink);
}
