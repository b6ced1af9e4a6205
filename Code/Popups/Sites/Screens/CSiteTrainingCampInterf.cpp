/*
 * Builds the training popup and leads two drag directions to one action: the training source is
 * dropped on a unit, or a unit is dropped on the trainer picture, which calls TrainUnit on the
 * stack's group with that same source. The screen does not alter the unit itself; it waits for
 * OnObjectChanged to report the unit and then shows the result box. The drag elements are
 * registered in the constructor and taken off again in the destructor.
 */
#include "Popups/Sites/Screens/CSiteTrainingCampInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Actions/CTrainerDrop.h"
#include "Popups/DragDrop/Actions/CTrainingUnit.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Sites/Screens/CPostTrainingMsgBox.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"

namespace
{
constexpr const char* kTrainingCampDialog = "DLG_TRAINING_CAMP";
constexpr int kTrainingCampStackKind = 1;
}

CSiteTrainingCampInterf::CSiteTrainingCampInterf(ITask* openingTask, CPhaseGame* phase,
                                                 const CKelmoraID& siteId, const CKelmoraID& stackId)
    : CKelDragDropInterf(kTrainingCampDialog, openingTask, phase), m_phase(phase), m_siteId(siteId),
      m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  const RECT armour = TakeLayoutRect("IMG_ARMOR");
  const RECT weapon = TakeLayoutRect("IMG_WEAPON");
  const RECT first = TakeLayoutRect("IMG_RSLOT01");
  m_side =
      std::make_unique<StackSide>(this, openingTask, phase, stackId,
                                  StackSide::Layout{first, kTrainingCampStackKind, armour, weapon, nullptr});
  // This needs m_side, whose group and slots it rebuilds, so it must follow the line that makes
  // the side.
  ShowTrainingStack();
  BindButton(dialog, "BTN_BACK", kTrainingCampDialog, NewCloseHandler(), kEscapeKey);
  SetEscapeCloses(true);
  auto* toggle = FindControlAs<CToggleButton>(dialog, "TOG_TRAINING");
  m_training = std::make_unique<CTrainingUnit>(this, toggle, siteId, stackId, phase);
  AddDropSource(m_training.get());
  // Without the trainer picture m_trainer stays null, and only the training source is left for
  // drags.
  if (CInterface* trainer = dialog ? dialog->FindControl("IMG_TRAINING") : nullptr)
  {
    // Both callbacks look the group up through this at the time of the drop, so they hold no group
    // pointer of their own. They also use m_training, which is why the training source is made
    // first.
    m_trainer = std::make_unique<CTrainerDrop>(
        this, trainer->GetRect(), [this] { return static_cast<IKelDropSource*>(GetGroup()); },
        [this](int position) { GetGroup()->TrainUnit(position, m_training.get()); });
    AddDropTarget(m_trainer.get());
  }
  ShowPlayerGold("TXT_GOLD");
  for (const char* name : {"IMG_MANA_GOLD", "IMG_TRAINING"})
    SetControlEraser(dialog, name, NewEraser());
  // The camp may not be found; its title is then left blank.
  const CKelSiteTrainer* camp = FindObjectAs<CKelSiteTrainer>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_LABEL1", camp ? camp->GetTitle() : "", NewEraser());
  SetControlText(dialog, "TXT_TRAINER_INFO", InterfText(CKelmoraID("X005TA0498")), NewEraser());
  SetControlText(dialog, "TXT_TRAIN", InterfText(CKelmoraID("X005TA0763")), NewEraser());
  PlayScreenSound("ENTRSITE");
}

CSiteTrainingCampInterf::~CSiteTrainingCampInterf()
{
  // Teardown runs against the order of construction: the trainer's callbacks reach for m_training
  // and m_side, so the trainer goes first and the side last.
  RemoveDropElement(m_trainer);
  RemoveDropElement(m_training);
  m_side.reset();
}

CDDStackGroup* CSiteTrainingCampInterf::GetGroup() const
{
  return m_side->GetGroup();
}

void CSiteTrainingCampInterf::ShowTrainingStack()
{
  // The stack is looked up by id on each call, since the screen keeps ids and not pointers to
  // scenario objects.
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  ky_string text(InterfText(CKelmoraID("X005TA0370")));
  ReplacePlaceholder(text, "%NAME%", StackLeaderName(stack, map).c_str());
  SetControlText(GetDialog(), "TXT_STACK_INFO", text.c_str(), NewEraser());
  m_side->RebuildGroup();
  m_side->RebuildSlots();
}

// A trained unit of the stack is told in a box over the screen; the gold
// shown is always the local player's.
void CSiteTrainingCampInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (id == nullptr || map == nullptr)
    return;
  // When the stack can't be found, unit refreshes are ignored, while the gold can still be
  // refreshed.
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stackId);
  // A unit counts only when the visiting stack's group gives it a position of 0 or more; a unit
  // elsewhere falls through to the return and causes no redraw. The result box is shown in the
  // place of the drag image, so its handler takes it away with RemoveDragImage.
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
    m_side->GetGroup()->Clear();
  else if (id->GetType() == CKelUnit::kIdType && stack && stack->GetGroup() &&
           stack->GetGroup()->GetPosition(*id) >= 0)
    ShowDragImage(new CPostTrainingMsgBox(
        GetOpeningTask(), m_phase, *id,
        new CPostTrainingInterfHandlerTempl<CKelDragDropInterf>(this, &CKelDragDropInterf::RemoveDragImage)));
  else if (id->GetType() == CKelPlayer::kIdType)
    ShowPlayerGold("TXT_GOLD");
  else
    return;
  if (IsActive())
    Invalidate();
}
