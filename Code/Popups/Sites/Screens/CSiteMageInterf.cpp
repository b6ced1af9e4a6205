#include "Popups/Sites/Screens/CSiteMageInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDMageInvDisplay.h"
#include "Popups/DragDrop/Inventories/CKelNewSpellList.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/PlayerMeans.h"
#include "Sound/KelSound.h"

#include <string>
#include <type_traits>

namespace
{
constexpr const char* kMageDialog = "DLG_MAGE";
constexpr std::int32_t kMageOneButton = 0;

CListBoxInterf* MageList(CDialogInterf* dialog, const char* name)
{
  return dialog ? dynamic_cast<CListBoxInterf*>(dialog->FindControl(name)) : nullptr;
}
}

CSiteMageInterf::CSiteMageInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                                 const CKelmoraID& stackId)
    : CKelDragDropInterf(kMageDialog, openingTask, phase), m_phase(phase), m_task(openingTask),
      m_siteId(siteId), m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  const CKelSiteMage* mage = FindObjectAs<CKelSiteMage>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_MAGE_NAME", mage ? mage->GetTitle() : "", NewEraser());
  RebuildSpells();
  m_bought =
      std::make_unique<CKelNewSpellList>(this, this, MageList(dialog, "LBOX_SPELL"), phase->GetObjectMap());
  AddDropTarget(m_bought.get());
  m_armour = TakeLayoutRect("IMG_ARMOR");
  m_weapon = TakeLayoutRect("IMG_WEAPON");
  m_firstPosition = TakeLayoutRect("IMG_RSLOT01");
  RebuildStackSide();
  BindButton(dialog, "BTN_CLOSE", kMageDialog,
             new CButtonIntHandlerTempl<CSiteMageInterf>(this, &CSiteMageInterf::OnClose), kEscapeKey);
  BindButton(dialog, "BTN_KNOWN_SPELL", kMageDialog,
             new CButtonIntHandlerTempl<CSiteMageInterf>(this, &CSiteMageInterf::OnKnownSpells));
  SetGoldText();
  for (const char* name : {"IMG_MANA_GOLD", "IMG_MAGE"})
    SetControlEraser(dialog, name, NewEraser());
  SetControlText(dialog, "TXT_LABEL1", InterfText(CKelmoraID("X005TA0107")), NewEraser());
  if (SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlayByName("ENTRSITE", nullptr);
}

template <class Element> void CSiteMageInterf::Unregister(std::unique_ptr<Element>& element)
{
  if (!element)
    return;
  if constexpr (std::is_base_of_v<IKelDropSource, Element>)
  {
    if (GetDragSource() == element.get())
      CancelDrag();
    RemoveDropSource(element.get());
  }
  RemoveDropTarget(element.get());
  element.reset();
}

CSiteMageInterf::~CSiteMageInterf()
{
  Unregister(m_spells);
  Unregister(m_bought);
  Unregister(m_group);
  for (auto& slot : m_slots)
    Unregister(slot);
}

RECT CSiteMageInterf::GetBoughtRect() const
{
  CListBoxInterf* list = MageList(GetDialog(), "LBOX_SPELL");
  return list ? list->GetRect() : RECT{0, 0, 0, 0};
}

CEraseBgHandler* CSiteMageInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelDragDropInterf>(this, &CKelDragDropInterf::EraseBackground);
}

RECT CSiteMageInterf::TakeLayoutRect(const char* name)
{
  CDialogInterf* dialog = GetDialog();
  CInterface* control = dialog ? dialog->FindControl(name) : nullptr;
  if (control == nullptr)
    return RECT{0, 0, 0, 0};
  const RECT rect = control->GetRect();
  dialog->DeleteControl(name);
  return rect;
}

// The tower's spells are shown only while the site is a tower.
void CSiteMageInterf::RebuildSpells()
{
  Unregister(m_spells);
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (map == nullptr || FindObjectAs<CKelSiteMage>(map, &m_siteId) == nullptr)
    return;
  m_spells =
      std::make_unique<CDDMageInvDisplay>(this, this, MageList(GetDialog(), "LBOX_MAGE_INV"), &m_siteId, map);
  AddDropSource(m_spells.get());
  AddDropTarget(m_spells.get());
}

void CSiteMageInterf::RebuildStackSide()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  ky_string text(InterfText(CKelmoraID("X005TA0105")));
  ReplacePlaceholder(text, "%NAME%", stack && stack->IsCreated() ? StackLeaderName(stack, map).c_str() : "");
  SetControlText(GetDialog(), "TXT_LABEL2", text.c_str(), NewEraser());
  Unregister(m_group);
  m_group = std::make_unique<CDDStackGroup>(m_stackId, map, this, m_firstPosition, 1, m_task, m_phase, this);
  AddDropSource(m_group.get());
  AddDropTarget(m_group.get());
  const RECT rects[2] = {m_armour, m_weapon};
  for (int slot = 0; slot < 2; ++slot)
  {
    Unregister(m_slots[slot]);
    m_slots[slot] =
        std::make_unique<CDDEquipment>(this, m_stackId, rects[slot], map, static_cast<std::uint8_t>(slot));
    AddDropSource(m_slots[slot].get());
    AddDropTarget(m_slots[slot].get());
  }
}

void CSiteMageInterf::SetGoldText()
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(m_phase->GetObjectMap(), *playerId) : nullptr;
  if (player == nullptr)
    return;
  const int gold = static_cast<std::int16_t>(player->GetBank().Get(0));
  SetControlText(GetDialog(), "TXT_GOLD", std::to_string(gold).c_str(), NewEraser());
}

// A tower with nothing to sell says so and closes with the message.
void CSiteMageInterf::OnActivate(bool active, bool byApplication)
{
  CKelDragDropInterf::OnActivate(active, byApplication);
  if (!m_firstActivation)
    return;
  m_firstActivation = false;
  if (m_spells == nullptr || m_spells->GetLineCount() == 0)
    AskQuestion(InterfText(CKelmoraID("X005TA0511")), kMageOneButton,
                new CKelMsgBoxButtonHandlerTempl<CSiteMageInterf>(this, &CSiteMageInterf::CloseAfterMessage));
}

void CSiteMageInterf::CloseAfterMessage(CKelmoraMsgBox*, bool)
{
  Close();
}

void CSiteMageInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  bool handled = false;
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
  {
    if (m_group)
      m_group->Clear();
    handled = true;
  }
  else if (*id == m_siteId)
  {
    RebuildSpells();
    handled = true;
  }
  else if (id->GetType() == CKelPlayer::kIdType)
  {
    const CKelmoraID* local = m_phase ? m_phase->GetPlayerId() : nullptr;
    if (local && *local == *id)
    {
      SetGoldText();
      handled = true;
    }
  }
  else if (id->GetType() == CPlayerKnownSpells::kIdType)
  {
    // A spell bought leaves what the tower offers the player.
    RebuildSpells();
    handled = true;
  }
  if (handled && IsActive())
    Invalidate();
}

int CSiteMageInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (key == kEscapeKey && GetDragSource() == nullptr)
  {
    OnClose();
    return 1;
  }
  return CKelDragDropInterf::OnKey(key, keyData);
}

void CSiteMageInterf::OnClose()
{
  Close();
}

// The known spells' popup is not built yet: the button does nothing.
void CSiteMageInterf::OnKnownSpells() {}
