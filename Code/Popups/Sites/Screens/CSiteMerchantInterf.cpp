/*
 * Runs the screen on which a visiting stack trades items with a merchant. The goods list and the
 * StackSide hold the two ends of a trade, and BeginDrag describes the dragged item and tells its
 * price or a refusal. CancelDrag puts the resting texts back. OnObjectChanged keeps the screen
 * current: it goes by the changed object's id, rebuilds just the part concerned and then renews
 * the gold. The goods list can be null when the site is no merchant, while m_side lives from the
 * constructor to the destructor.
 */
#include "Popups/Sites/Screens/CSiteMerchantInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Items/IItem.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/DragDrop/Extensions/IKelGlobalItemExt.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Inventories/CDDMerchantInvDisplay.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Sites/Rules/MerchantPrices.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/Selling.h"
#include "Sound/KelSound.h"
#include "Strategic/Texts/GameTextIds.h"

#include <string>

namespace
{
constexpr const char* kMerchantDialog = "DLG_MERCHANT";

// The text of the control, empty when it is missing.
const char* MerchantControlText(CDialogInterf* dialog, const char* name)
{
  CTextBoxInterf* box = FindControlAs<CTextBoxInterf>(dialog, name);
  return box ? box->GetText() : "";
}
}

CSiteMerchantInterf::CSiteMerchantInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                                         const CKelmoraID& stackId)
    : CKelDragDropInterf(kMerchantDialog, openingTask, phase), m_phase(phase), m_siteId(siteId),
      m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  RebuildGoods();
  // StackSide needs these three places in its layout, so they are read from the dialog before it
  // is built.
  const RECT armour = TakeLayoutRect("IMG_ARMOR");
  const RECT weapon = TakeLayoutRect("IMG_WEAPON");
  const RECT first = TakeLayoutRect("IMG_LEADER");
  m_side = std::make_unique<StackSide>(
      this, openingTask, phase, stackId,
      StackSide::Layout{first, 1, armour, weapon, FindControlAs<CListBoxInterf>(dialog, "MLBOX_RINVENTORY"),
                        true});
  ShowPlayerGold("TXT_GOLD");
  BindButton(dialog, "BTN_CLOSE", kMerchantDialog, NewCloseHandler(), kEscapeKey);
  SetEscapeCloses(true);
  SetControlEraser(dialog, "IMG_MANA_GOLD", NewEraser());
  // GetText hands back a pointer, so the text is copied before the same control is written with
  // it.
  const std::string leaderName = MerchantControlText(dialog, "TXT_LEADER_NAME");
  SetControlText(dialog, "TXT_LEADER_NAME", leaderName.c_str(), NewEraser());
  SetRestTexts();
  SetControlText(dialog, "TXT_DDFEEDBACK", "", NewEraser());
  SetControlText(dialog, "TXT_PACK", InterfText(CKelmoraID("X005TA0760")), NewEraser());
  SetControlImage(dialog, "IMG_MERCHANT", GetInterfImage(IsMission() ? "SITE0003" : "SITE0002"), NewEraser());
  const CKelSiteMerchant* merchant = FindObjectAs<CKelSiteMerchant>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_LABEL1", merchant ? merchant->GetTitle() : "", NewEraser());
  SetLeaderText();
  PlayScreenSound("ENTRSITE");
}

CSiteMerchantInterf::~CSiteMerchantInterf()
{
  if (m_goods)
  {
    // The screen may not keep pointers to the goods once they are freed, so both entries go first.
    RemoveDropSource(m_goods.get());
    RemoveDropTarget(m_goods.get());
  }
  // StackSide was given a pointer to this screen, so it is destroyed here while the screen is
  // still whole.
  m_side.reset();
}

bool CSiteMerchantInterf::IsMission() const
{
  // Looked up anew at each call; a site that is gone or is no merchant counts as no mission.
  const CKelSiteMerchant* merchant =
      m_phase ? FindObjectAs<CKelSiteMerchant>(m_phase->GetObjectMap(), &m_siteId) : nullptr;
  return merchant && merchant->IsMission();
}

// The goods are shown only while the site is a merchant's; a ware being
// dragged stays dragged from the goods shown anew.
void CSiteMerchantInterf::RebuildGoods()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (map == nullptr || FindObjectAs<CKelSiteMerchant>(map, &m_siteId) == nullptr)
  {
    // A drag from goods that are about to vanish is cancelled first, which also restores the
    // resting texts; a drag from the stack's side goes on.
    if (m_goods && GetDragSource() == m_goods.get())
      CancelDrag();
    RemoveDropElement(m_goods);
    return;
  }
  ReplaceDropElement(m_goods,
                     new CDDMerchantInvDisplay(this, this,
                                               FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_LINVENTORY"),
                                               &m_siteId, map),
                     true);
}

void CSiteMerchantInterf::SetRestTexts()
{
  SetControlText(GetDialog(), "TXT_DESCRIPTION",
                 InterfText(CKelmoraID(IsMission() ? "X005TA0493" : "X005TA0494")), NewEraser());
}

// A missing player leaves the gold as it was.
void CSiteMerchantInterf::SetLeaderText()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  ky_string text(InterfText(CKelmoraID(TextId::kLeaderName)));
  ReplacePlaceholder(text, "%NAME%", stack && stack->IsCreated() ? StackLeaderName(stack, map).c_str() : "");
  SetControlText(GetDialog(), "TXT_LEADER", text.c_str(), NewEraser());
}

// Tells a sale from a purchase by what the source offers: an item object is the player's to sell,
// a bare item type is a ware of the merchant. Either way the type fills the description and the
// price rules choose the feedback.
void CSiteMerchantInterf::ShowDragTexts(IKelDropSource* source)
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  const IItem* type = nullptr;
  // A null text id means no feedback, and then TXT_DDFEEDBACK is left as it is.
  SMerchantFeedback feedback{nullptr, 0};
  if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source); item && item->GetItem())
  {
    type = FindItemTypeOf(*item->GetItem(), map);
    const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
    // Without the loaded variables there is no sell ratio, so the item is described but no price
    // is told.
    if (type && variables)
      feedback =
          SellFeedback(*type, playerId && CheckItemSellable(map, *playerId, *item->GetItem(), m_siteId),
                       variables->GetSellRatio());
  }
  else if (IKelGlobalItemExt* offer = QueryDropExtension<IKelGlobalItemExt>(source);
           offer && offer->GetItemTypeId())
  {
    type = FindItemType(*offer->GetItemTypeId());
    // A missing player counts as having 0 gold, so a ware of 50 gets the text for a price beyond
    // the player's gold.
    const CKelPlayer* player = playerId ? FindPlayer(map, *playerId) : nullptr;
    if (type)
      feedback = BuyFeedback(*type, player ? player->GetBank().Get(0) : 0);
  }
  if (type)
  {
    ky_string text(InterfText(CKelmoraID("X005TA0491")));
    ReplacePlaceholder(text, "%NAME%", type->GetName());
    ReplacePlaceholder(text, "%DESC%", type->GetDescription());
    SetControlText(GetDialog(), "TXT_DESCRIPTION", text.c_str(), NewEraser());
  }
  if (feedback.textId)
  {
    ky_string text(InterfText(CKelmoraID(feedback.textId)));
    ReplacePlaceholderInt(text, "%PRICE%", feedback.price);
    SetControlText(GetDialog(), "TXT_DDFEEDBACK", text.c_str(), NewEraser());
  }
}

void CSiteMerchantInterf::BeginDrag(IKelDropSource* source, std::uint8_t mode)
{
  ShowDragTexts(source);
  CKelDragDropInterf::BeginDrag(source, mode);
}

void CSiteMerchantInterf::CancelDrag()
{
  SetRestTexts();
  SetControlText(GetDialog(), "TXT_DDFEEDBACK", "", NewEraser());
  CKelDragDropInterf::CancelDrag();
}

const char* CSiteMerchantInterf::GetDescriptionText() const
{
  return MerchantControlText(GetDialog(), "TXT_DESCRIPTION");
}

const char* CSiteMerchantInterf::GetFeedbackText() const
{
  return MerchantControlText(GetDialog(), "TXT_DDFEEDBACK");
}

// A merchant with nothing to sell says so once; the player may still sell.
void CSiteMerchantInterf::OnActivate(bool active, bool byApplication)
{
  CKelDragDropInterf::OnActivate(active, byApplication);
  if (!m_firstActivation)
    return;
  // Cleared before the message is shown, so an activation that arrives while it is up cannot show
  // it twice.
  m_firstActivation = false;
  if (m_goods == nullptr || m_goods->GetLineCount() == 0)
    ShowMessage(InterfText(CKelmoraID("X005TA0515")));
}

void CSiteMerchantInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  // Without an id or a map there is nothing to compare or look up, so not even the gold is
  // renewed.
  if (id == nullptr || map == nullptr)
    return;
  // A change to another stack matches none of the branches and just renews the gold.
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
  {
    m_side->Rebuild();
    SetLeaderText();
  }
  else if (*id == m_siteId)
    RebuildGoods();
  else if (id->GetType() == CKelItem::kIdType)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stackId);
    // A result of 0 counts as found. An item outside the pack may be one of the goods, so those
    // are refilled instead.
    if (stack && stack->GetInventory() && stack->GetInventory()->FindItem(*id) >= 0)
      m_side->Rebuild();
    else if (m_goods)
      m_goods->RefillAll();
  }
  // Done whichever branch ran, since a trade moves gold as well as an item.
  ShowPlayerGold("TXT_GOLD");
  if (IsActive())
  {
    // An inactive screen is neither repainted here nor asked to keep its selection.
    m_side->KeepSelection();
    Invalidate();
  }
}
