/*
 * Carries the shared half of a site popup. A derived screen constructs it, makes its own lists and
 * then calls BuildStackSide, after which refreshes of the stack, the site and the player are
 * routed to virtual hooks. m_side is null until BuildStackSide has run, and GetGroup and
 * OnStackChanged use it unchecked, so that call must come before either of them.
 */
#include "Popups/Sites/Screens/CSiteStackInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/StackSide.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
constexpr std::int32_t kSiteStackOneButton = 0;
}

CSiteStackInterf::CSiteStackInterf(const char* dialog, ITask* openingTask, CPhaseGame* phase,
                                   const CKelmoraID& siteId, const CKelmoraID& stackId)
    : CKelDragDropInterf(dialog, openingTask, phase), m_phase(phase), m_siteId(siteId), m_stackId(stackId)
{
}

CSiteStackInterf::~CSiteStackInterf()
{
  m_side.reset();
}

void CSiteStackInterf::BuildStackSide(const char* dialog, const char* closeButton)
{
  const RECT armour = TakeLayoutRect("IMG_ARMOR");
  const RECT weapon = TakeLayoutRect("IMG_WEAPON");
  const RECT first = TakeLayoutRect("IMG_RSLOT01");
  m_side = std::make_unique<StackSide>(this, GetOpeningTask(), m_phase, m_stackId,
                                       StackSide::Layout{first, 1, armour, weapon, nullptr});
  BindButton(GetDialog(), closeButton, dialog, NewCloseHandler(), kEscapeKey);
  SetEscapeCloses(true);
  ShowPlayerGold("TXT_GOLD");
}

CDDStackGroup* CSiteStackInterf::GetGroup() const
{
  return m_side->GetGroup();
}

IKelmoraObjectMap* CSiteStackInterf::GetMap() const
{
  return m_phase != nullptr ? m_phase->GetObjectMap() : nullptr;
}

void CSiteStackInterf::OnActivate(bool active, bool byApplication)
{
  CKelDragDropInterf::OnActivate(active, byApplication);
  if (m_activated)
    return;
  // The flag is set before the hook runs, so an activation that the hook itself sets off, for
  // instance through a message box, does not start it a second time.
  m_activated = true;
  OnFirstActivation();
}

void CSiteStackInterf::SayAndClose(const char* textId)
{
  AskQuestion(InterfText(CKelmoraID(textId)), kSiteStackOneButton,
              new CKelMsgBoxButtonHandlerTempl<CSiteStackInterf>(this, &CSiteStackInterf::CloseAfterMessage));
}

void CSiteStackInterf::CloseAfterMessage(CKelmoraMsgBox*, bool)
{
  Close();
}

void CSiteStackInterf::OnStackChanged()
{
  m_side->GetGroup()->Clear();
}

bool CSiteStackInterf::OnOtherChanged(const CKelmoraID&)
{
  // By default no further object matters to the screen, and false spares the redraw in
  // OnObjectChanged.
  return false;
}

void CSiteStackInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  // The stack and site branches always count as a change; the player branch and OnOtherChanged may
  // turn this to false.
  bool handled = true;
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
    OnStackChanged();
  else if (*id == m_siteId)
    OnSiteChanged();
  else if (id->GetType() == CKelPlayer::kIdType)
  {
    const CKelmoraID* local = m_phase ? m_phase->GetPlayerId() : nullptr;
    // Another player's refresh leaves handled false, so neither the gold text nor the screen is
    // touched.
    handled = local && *local == *id;
    if (handled)
      ShowPlayerGold("TXT_GOLD");
  }
  else
    handled = OnOtherChanged(*id);
  if (handled && IsActive())
    Invalidate();
}
