/*
 * Runs the screen on which a visiting stack's player buys spells from a mage tower. Two drag and
 * drop lists do the work: the tower's spells, rebuilt when the site or a player's known spells
 * change, and the bought list, made once. The spells list is both source and target while the
 * bought list is registered as a target alone, so a purchase is a drag from the first to the
 * second. The changes arrive through the overrides of the base class.
 */
#include "Popups/Sites/Screens/CSiteMageInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDMageInvDisplay.h"
#include "Popups/DragDrop/Inventories/CKelNewSpellList.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Spells/Book/CSpellKnownInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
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

}

CSiteMageInterf::CSiteMageInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                                 const CKelmoraID& stackId)
    : CSiteStackInterf(kMageDialog, openingTask, phase, siteId, stackId)
{
  CDialogInterf* dialog = GetDialog();
  // The phase must be non-null here; a site that is no tower leaves the name blank.
  const CKelSiteMage* mage = FindObjectAs<CKelSiteMage>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_MAGE_NAME", mage ? mage->GetTitle() : "", NewEraser());
  // m_spells starts out null and stays so when the site is no tower; OnFirstActivation checks for
  // that.
  RebuildSpells();
  m_bought = std::make_unique<CKelNewSpellList>(
      this, this, FindControlAs<CListBoxInterf>(dialog, "LBOX_SPELL"), phase->GetObjectMap());
  AddDropTarget(m_bought.get());
  BuildStackSide(kMageDialog, "BTN_CLOSE");
  SetStackLabel();
  BindButton(dialog, "BTN_KNOWN_SPELL", kMageDialog,
             new CButtonIntHandlerTempl<CSiteMageInterf>(this, &CSiteMageInterf::OnKnownSpells));
  for (const char* name : {"IMG_MANA_GOLD", "IMG_MAGE"})
    SetControlEraser(dialog, name, NewEraser());
  SetControlText(dialog, "TXT_LABEL1", InterfText(CKelmoraID("X005TA0107")), NewEraser());
  SetControlText(dialog, "TXT_BOUGHT", InterfText(CKelmoraID("X005TA0761")), NewEraser());
  PlayScreenSound("ENTRSITE");
}

CSiteMageInterf::~CSiteMageInterf()
{
  // The lists were registered by raw pointer, so they are taken off the screen here, while it and
  // they still exist.
  RemoveDropElement(m_spells);
  RemoveDropElement(m_bought);
}

RECT CSiteMageInterf::GetBoughtRect() const
{
  CListBoxInterf* list = FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_SPELL");
  // A dialog without the list gives an empty rectangle.
  return list ? list->GetRect() : RECT{0, 0, 0, 0};
}

// The tower's spells are shown only while the site is a tower.
void CSiteMageInterf::RebuildSpells()
{
  // The old list goes first, so the new one is not registered beside it and a site that is no
  // longer a tower shows none.
  RemoveDropElement(m_spells);
  IKelmoraObjectMap* map = GetMap();
  if (map == nullptr || FindObjectAs<CKelSiteMage>(map, &m_siteId) == nullptr)
    return;
  m_spells = std::make_unique<CDDMageInvDisplay>(
      this, this, FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_MAGE_INV"), &m_siteId, map);
  AddDropSource(m_spells.get());
  AddDropTarget(m_spells.get());
}

void CSiteMageInterf::SetStackLabel()
{
  IKelmoraObjectMap* map = GetMap();
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  ky_string text(InterfText(CKelmoraID("X005TA0105")));
  // A stack that is missing or not created leaves the name empty.
  ReplacePlaceholder(text, "%NAME%", stack && stack->IsCreated() ? StackLeaderName(stack, map).c_str() : "");
  SetControlText(GetDialog(), "TXT_LABEL2", text.c_str(), NewEraser());
}

// A tower with nothing to sell says so and closes with the message.
void CSiteMageInterf::OnFirstActivation()
{
  // The null test must come first: there is no list to count when the site is no tower.
  if (m_spells == nullptr || m_spells->GetLineCount() == 0)
    SayAndClose("X005TA0511");
}

void CSiteMageInterf::OnSiteChanged()
{
  RebuildSpells();
}

// A spell bought leaves what the tower offers the player.
bool CSiteMageInterf::OnOtherChanged(const CKelmoraID& id)
{
  // Only the kind of id is compared, so a change to any player's known spells rebuilds the list,
  // not just this player's.
  if (id.GetType() != CPlayerKnownSpells::kIdType)
    return false;
  RebuildSpells();
  return true;
}

// The book of the spells the player knows, over this screen until it is
// closed.
void CSiteMageInterf::OnKnownSpells()
{
  CTaskManager* tasks = GetTaskManager();
  if (tasks != nullptr && m_phase != nullptr)
    tasks->SetTask(new CTaskOpenInterf<CSpellKnownInterf, CPhaseGame>(tasks, m_phase));
}
