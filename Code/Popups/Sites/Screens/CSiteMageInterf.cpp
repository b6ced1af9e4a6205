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
#include "Popups/Stacks/StackSide.h"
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
    : CKelDragDropInterf(kMageDialog, openingTask, phase), m_phase(phase), m_siteId(siteId),
      m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  const CKelSiteMage* mage = FindObjectAs<CKelSiteMage>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_MAGE_NAME", mage ? mage->GetTitle() : "", NewEraser());
  RebuildSpells();
  m_bought =
      std::make_unique<CKelNewSpellList>(this, this, MageList(dialog, "LBOX_SPELL"), phase->GetObjectMap());
  AddDropTarget(m_bought.get());
  const RECT armour = TakeLayoutRect("IMG_ARMOR");
  const RECT weapon = TakeLayoutRect("IMG_WEAPON");
  const RECT first = TakeLayoutRect("IMG_RSLOT01");
  m_side = std::make_unique<StackSide>(this, openingTask, phase, stackId,
                                       StackSide::Layout{first, 1, armour, weapon, nullptr});
  SetStackLabel();
  BindButton(dialog, "BTN_CLOSE", kMageDialog, NewCloseHandler(), kEscapeKey);
  SetEscapeCloses(true);
  BindButton(dialog, "BTN_KNOWN_SPELL", kMageDialog,
             new CButtonIntHandlerTempl<CSiteMageInterf>(this, &CSiteMageInterf::OnKnownSpells));
  ShowPlayerGold("TXT_GOLD");
  for (const char* name : {"IMG_MANA_GOLD", "IMG_MAGE"})
    SetControlEraser(dialog, name, NewEraser());
  SetControlText(dialog, "TXT_LABEL1", InterfText(CKelmoraID("X005TA0107")), NewEraser());
  PlayScreenSound("ENTRSITE");
}

CSiteMageInterf::~CSiteMageInterf()
{
  RemoveDropElement(m_spells);
  RemoveDropElement(m_bought);
  m_side.reset();
}

CDDStackGroup* CSiteMageInterf::GetGroup() const
{
  return m_side->GetGroup();
}

RECT CSiteMageInterf::GetBoughtRect() const
{
  CListBoxInterf* list = MageList(GetDialog(), "LBOX_SPELL");
  return list ? list->GetRect() : RECT{0, 0, 0, 0};
}

// The tower's spells are shown only while the site is a tower.
void CSiteMageInterf::RebuildSpells()
{
  RemoveDropElement(m_spells);
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (map == nullptr || FindObjectAs<CKelSiteMage>(map, &m_siteId) == nullptr)
    return;
  m_spells =
      std::make_unique<CDDMageInvDisplay>(this, this, MageList(GetDialog(), "LBOX_MAGE_INV"), &m_siteId, map);
  AddDropSource(m_spells.get());
  AddDropTarget(m_spells.get());
}

void CSiteMageInterf::SetStackLabel()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  ky_string text(InterfText(CKelmoraID("X005TA0105")));
  ReplacePlaceholder(text, "%NAME%", stack && stack->IsCreated() ? StackLeaderName(stack, map).c_str() : "");
  SetControlText(GetDialog(), "TXT_LABEL2", text.c_str(), NewEraser());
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
    m_side->GetGroup()->Clear();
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
      ShowPlayerGold("TXT_GOLD");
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

// The known spells' popup is not built yet: the button does nothing.
void CSiteMageInterf::OnKnownSpells() {}
