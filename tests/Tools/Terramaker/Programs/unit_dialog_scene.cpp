// The editor's stack, reinforcement, ruin and training camp dialogs on a
// virtual X screen, as a person uses them: the game's shell starts up to its
// menus, the editor's dialog scripts are made current and the sample
// scenario "Ashen Fork" is opened as the editor opens it. Each dialog then
// opens over it and is driven by synthetic input: in the stack dialog a
// follower is dismissed to make room, a unit enrolled (the list sorted by
// experience), moved and dismissed, the
// leader replaced, named and turned; a city's garrison and the stack inside
// are set up in the reinforcement dialog, the garrison's item popup gives
// it an item, the stack's item popup opens, and the item is dragged from
// the garrison's list onto the stack's; a ruin's guard, prize item and
// gold are set; a training camp's picture and texts are changed. The drop
// rules of the groups are checked as tables. Run by run-on-xvfb.sh:
//   unit_dialog_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "DialogSceneHost.h"
#include "DialogSceneSetup.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "SceneGame.h"
#include "SceneInput.h"
#include "SceneKit.h"
#include "Server/Rules/UnitLookups.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Fortifications/CCityInterf.h"
#include "Terramaker/Dialogs/Items/CDDFReinfInventoryDisplay.h"
#include "Terramaker/Dialogs/Items/CDDFStackInventoryDisplay.h"
#include "Terramaker/Dialogs/Items/CReinfInventoryInterf.h"
#include "Terramaker/Dialogs/Items/CReinfStackInventoryInterf.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Sites/CTrainingCampInterf.h"
#include "Terramaker/Dialogs/Units/CDDEmptyGroup.h"
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"
#include "Terramaker/Dialogs/Units/CRuinInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Dialogs/Units/EditorGroupMarks.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The installation's EXE folder from the first argument. The scripts and the sample scenario are
// both loaded from it.
std::string g_exe;
std::string g_work;
// One line of text for each check that did not hold. Expect and the zvtest helpers that are handed
// this list append to it, and main gives it to SceneFinish at the end, so a failed check does not
// by itself stop the scene.
std::vector<std::string> g_failures;
// The names have to match those the steps pass when they take their pictures, because the list
// goes to SceneFinish after the run. A step that adds or renames a shot needs the same change
// here. The two described pairs belong to the AddDescriptionSteps calls, which are given the name
// without "-first".
const std::vector<std::string> kShots = {
    "stack-dialog",     "enroll-sorted",         "stack-enrolled",
    "stack-changed",    "city-dialog",           "reinforcement",
    "ruin-dialog",      "camp-dialog",           "enroll-described-first",
    "enroll-described", "ruin-described-first",  "ruin-described",
    "reinf-inventory",  "reinf-stack-inventory", "reinf-item-moved"};
// The side of an item's cell in the dialogs' item lists.
constexpr int kItemCell = 40;

// The dismiss toggle's drag, as the groups see it.
class SceneDismiss : public IKelDropSource, public IKelDismissExt
{
public:
  // The drop rules are asked by passing this object straight to CanDropUnit, with no real drag
  // running. The cursor, mouse and drawing half of the interface therefore has nothing to do, and
  // HitTest claims no point.
  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  bool HitTest(const POINT&) override { return false; }
  void EndDrag(std::int32_t) override {}
  void Draw(IDisplay*) override {}
  void OnDragCancelled() override {}
  IKelDropSourceExt* GetExtension(std::int32_t type) override
  {
    // This answer is what marks the object as a dismissal: a request for the IKelDismissExt type
    // gets the object's dismiss base, and a request for another type gets null. The cast picks
    // that base of the two the class has.
    return IsDropExtension<IKelDismissExt>(type) ? static_cast<IKelDismissExt*>(this) : nullptr;
  }
};

// Records a failure and returns, so the calling step carries on. Code after a failed Expect still
// has to cope with the state that failed, for instance a null pointer, which is why the conditions
// here test their pointers first.
void Expect(bool holds, const std::string& what)
{
  if (!holds)
    g_failures.push_back(what);
}

// The AI toggle's caption shows exactly while the toggle does (a stack
// with an owner).
void ExpectAiCaption(terramaker::CStackInterf* stackDialog)
{
  // Finding the control counts as the toggle being shown. The caption must then be the text of
  // X120TA0080, and without the toggle it must be empty. The check fits a stack with or without an
  // owner, so it runs when the dialog opens and again once the stack has been changed.
  const bool toggle = stackDialog->GetDialog()->FindControl("TOG_AI_IGNORE") != nullptr;
  const std::string caption = zvtest::BoxText(stackDialog->GetDialog(), "TXT_CAP_AI_IGNORE");
  Expect(caption == (toggle ? InterfText(CKelmoraID("X120TA0080")) : ""),
         std::string("the AI toggle's caption reads '") + caption + "' with the toggle " +
             (toggle ? "shown" : "hidden"));
}

std::vector<CKelmoraID> GroupUnits(const CKelUnitGroup* group)
{
  std::vector<CKelmoraID> units;
  // A null group ends the loop at once and gives an empty list. Otherwise the list has
  // kPositionCount entries with an invalid id for an empty place, so the index is the position and
  // two snapshots can be compared with == place by place.
  for (int position = 0; group && position < CDDUnitGroup::kPositionCount; ++position)
    units.push_back(group->GetUnitIdAt(position) ? *group->GetUnitIdAt(position) : CKelmoraID::Invalid());
  return units;
}

int FirstEmpty(const CDDUnitGroup& group, bool smallOnly = false)
{
  // The first pass looks for a pair of places that are both empty. Flipping the lowest bit gives
  // the partner: 0 and 1, 2 and 3, 4 and 5. With units at 0, 2 and 3, place 1 fails because its
  // partner 0 is taken, and the result is 4.
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    if (group.GetShownUnit(position) == nullptr && group.GetShownUnit(position ^ 1) == nullptr &&
        (!smallOnly || position % 2 == 0))
      return position;
  // Without an empty pair, a single free place will do. With units at 0, 2, 3 and 4 the first pass
  // finds nothing and this one returns 1.
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    if (group.GetShownUnit(position) == nullptr)
      return position;
  // No place is free. Callers that go on to use the result as a position have to test for -1
  // first.
  return -1;
}

// A small unit that is not the leader, -1 when none.
int SmallFollower(const CDDUnitGroup& group, const CKelStack& stack)
{
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    // A unit shown at both places of a pair is a large one, so comparing the unit with the one at
    // position ^ 1 filters large units out. The neighbour may be null here, when the other place
    // of the pair is empty.
    const CKelmoraID* unit = group.GetShownUnit(position);
    if (unit && !CKelmoraID::Equal(unit, stack.GetLeaderId()) &&
        !CKelmoraID::Equal(unit, group.GetShownUnit(position ^ 1)))
      return position;
  }
  return -1;
}

bool IsSortedByXp(const std::vector<CKelmoraID>& types)
{
  // Neighbours are compared in pairs from the second entry on, so an empty list or a list of one
  // counts as sorted. Equal values are in order: 60, 80, 80 passes, while 80, 60 fails.
  for (std::size_t at = 1; at < types.size(); ++at)
  {
    // A type that is not found as a soldier gives null, and both pairs it belongs to are then
    // skipped instead of failing the check.
    const IUsSoldier* a = terramaker::FindSoldierType(types[at - 1]);
    const IUsSoldier* b = terramaker::FindSoldierType(types[at]);
    if (a && b && a->GetXpNext() > b->GetXpNext())
      return false;
  }
  return true;
}

int Leadership(const CKelmoraID& type)
{
  // A type that is no stack leader counts as 0, so in a search for the highest value it cannot
  // displace a leader with a positive one.
  const IUsStackLeader* leader = CastToStackLeader(FindGameUnitType(type));
  return leader ? leader->GetLeadership() : 0;
}

// The steps compare this with the dialog they work on: a different result means that another
// window lies over it, and the same pointer means that the popup has gone.
CInterface* Top()
{
  return zvtest::SceneTop();
}

// The dismiss toggle taken to the unit at the position (its drag begins
// with the click on the toggle), and the question answered yes; done when
// the place is empty.
bool DismissAt(zvtest::LoopScript& script, terramaker::CStackInterf* dialog, int position)
{
  // The step's function is called again and again until it returns true, so the fact that the drop
  // has been made must outlive a call. The flag is static and shared by both dismiss steps, which
  // is why it is cleared at the start of each.
  static bool dropped = false;
  terramaker::CDDStackGroup* group = dialog->GetGroup();
  if (script.IsStepStart())
  {
    dropped = false;
    // The first click goes to the toggle, not the unit, since it is what starts the drag.
    // Returning here leaves the program's loop time to handle it before the second click is sent.
    zvtest::SceneKit::Click(zvtest::ControlCentre(dialog->GetDialog(), "TOG_DISMISS"));
    return false;
  }
  if (!dropped)
  {
    // The second click is a drop only while the dialog has a drag source. Sent earlier, it would
    // be an ordinary click on the unit, so the step waits for the source as well as for a StepAge
    // of 300.
    if (script.StepAge() < 300 || dialog->GetDragSource() == nullptr)
      return false;
    zvtest::SceneKit::Click(zvtest::SceneCentre(group->GetPositionRect(position)));
    dropped = true;
    return false;
  }
  // Enter answers the question box only: on the dialog itself it would be OK.
  if (zvtest::SceneTop() != dialog && script.StepAge() > 900 && script.Every(1000))
    zvtest::ScenePress(SDLK_RETURN);
  // Both halves are needed. The question box has to be gone, and the group in the scenario has to
  // have lost the unit; if the question were answered no, the dialog would be on top again with
  // the unit still in its place.
  return zvtest::SceneTop() == dialog && group->FindGroup()->GetUnitIdAt(position) == nullptr;
}

template <class T> T* TopAs()
{
  // Gives null when the top window is of another type, so it serves both to reach a popup and to
  // ask whether that popup is open. The result is fetched anew on each call, because a popup may
  // close between two calls of a step.
  return dynamic_cast<T*>(Top());
}
}

int main(int argc, char** argv)
{
  // Both folders are required. Exit code 2 is returned before anything of the game has started.
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: unit_dialog_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_exe = argv[1];
  g_work = argv[2];
  // Creates missing parent folders too and accepts a folder that is already there, so a work
  // folder can be used again for another run.
  std::filesystem::create_directories(g_work);
  // The steps capture these variables by reference, so they have to live until the script has run.
  // The order of the three owners matters as well: destruction runs backwards, so the host goes
  // before the session that its map comes from, and the session before the scripts.
  std::unique_ptr<CAutoDialog> scripts;
  std::unique_ptr<terramaker::EditorSession> session;
  std::unique_ptr<zvtest::DialogSceneHost> host;
  CKelmoraScenarioMap* map = nullptr;
  // The objects are remembered by id, not by pointer. After a dialog has closed, the steps look
  // the object up in the map again and so check what the scenario itself holds.
  CKelmoraID stackId, cityId, ruinId, campId;
  terramaker::CStackInterf* stackDialog = nullptr;
  // Kept only to be compared with the later picture's address; nothing is read through it, so it
  // does not matter whether the image still exists by then.
  const ITransImage* pictureBefore = nullptr;
  // A snapshot of the stack's places made by GroupUnits. The cancel, enrol and drag steps compare
  // the group with it to tell whether something has changed.
  std::vector<CKelmoraID> before;
  // Carries a chosen position from one step, or one call of a step, to the next, with -1 for none.
  // The stack, garrison and ruin steps share it in turn, so a new step between two of them must
  // not overwrite a value that is still wanted.
  int place = -1;
  // Where the drag step drops its unit. The dismiss step after it works on the same position, so
  // the two have to stay in this order.
  int target = -1;
  CKelmoraID leaderType;
  // The facing expected after the click on the left button. It is worked out before the click and
  // compared twice, first with the open dialog's stack and then with the stored one.
  int turned = -1;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The calls below only queue steps; nothing happens until Run at the end. A step's
        // function is called repeatedly and is done when it returns true. IsStepStart marks its
        // first call, where one-time work such as a click belongs, and StepAge tells how long the
        // step has been going on.
        zvtest::LoopScript script;
        zvtest::SceneAddMenusStep(script);
        zvtest::SceneAddStep(
            script, "the editor's scripts load and the sample scenario opens",
            [&]
            {
              scripts = zvtest::LoadEditorScripts(g_exe);
              session = zvtest::OpenSampleScenario(g_exe, "S204SC0000", "ashenfork");
              if (!scripts || !session->HasScenario())
              {
                g_failures.push_back("no editor scripts or no scenario: " + session->GetError());
                return false;
              }
              map = session->GetScenarioMap();
              // The host gets a plain pointer to the session's map, so it must be gone before the
              // session is. The last step destroys it explicitly.
              host = std::make_unique<zvtest::DialogSceneHost>(map);
              stackId = zvtest::FindSceneObject(
                  map,
                  [&](IKelScenarioObject* object)
                  {
                    // An object without an owner may have a null id or an invalid one, so both are
                    // tested, and likewise for the place the stack stands in. At least three units
                    // mean that the leader still has a companion after the first follower is
                    // dismissed.
                    auto* stack = dynamic_cast<CKelStack*>(object);
                    return stack && !(stack->GetOwnerId() && stack->GetOwnerId()->IsValid()) &&
                           !(stack->GetInsideId() && stack->GetInsideId()->IsValid()) &&
                           stack->GetGroup()->GetUnitCount(map) >= 3;
                  });
              cityId =
                  zvtest::FindSceneObject(map,
                                          [&](IKelScenarioObject* object)
                                          {
                                            // The city must have no stack inside, because the
                                            // reinforcement dialog is later expected to offer its
                                            // empty stack place and to make a new stack from it.
                                            auto* city = dynamic_cast<CKelVillage*>(object);
                                            return city &&
                                                   !(city->GetStackId() && city->GetStackId()->IsValid()) &&
                                                   !(city->GetOwnerId() && city->GetOwnerId()->IsValid());
                                          });
              ruinId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                               { return dynamic_cast<CKelRuin*>(object) != nullptr; });
              campId =
                  zvtest::FindSceneObject(map,
                                          [](IKelScenarioObject* object)
                                          {
                                            // A CKelSite can be of several categories, so the type
                                            // alone does not make it a training camp.
                                            auto* site = dynamic_cast<CKelSite*>(object);
                                            return site && site->GetCategory() == LSiteCategory::L_TRAINER;
                                          });
              Expect(stackId.IsValid() && cityId.IsValid() && ruinId.IsValid() && campId.IsValid(),
                     "the sample lacks a neutral stack, a neutral empty city, a ruin or a training camp");
              // The step finishes only with all four objects found. Otherwise it stays unfinished,
              // and no later step opens a dialog with an invalid id.
              return stackId.IsValid() && cityId.IsValid() && ruinId.IsValid() && campId.IsValid();
            });
        zvtest::SceneAddStep(
            script, "the stack dialog opens",
            [&]
            {
              // The dialog is opened on the first call alone, as the function runs again while it
              // waits for the picture. If the opener made a dialog of another type, the cast gives
              // null and the step never completes.
              if (script.IsStepStart())
                stackDialog = dynamic_cast<terramaker::CStackInterf*>(
                    host->Open(terramaker::MakeObjectDialog(*host, stackId)));
              if (stackDialog == nullptr ||
                  !zvtest::SceneShotWhenShown(script, stackDialog, g_work, "stack-dialog", g_failures))
                return false;
              zvtest::ExpectCaptions(stackDialog->GetDialog(),
                                     {{"TXT_CAP_NAME", "X120TA0077"},
                                      {"TXT_CAP_LEADERSHIP", "X120TA0078"},
                                      {"TXT_CAP_OWNER", "X120TA0067"},
                                      {"TXT_CAP_DISMISS", "X120TA0079"},
                                      {"TXT_CAP_ITEMS", "X120TA0075"}},
                                     g_failures);
              ExpectAiCaption(stackDialog);
              // The marks of an empty place and of an empty
              // stack slot are the editor's own pictures,
              // never the interface's stand-in box.
              for (const char* mark : {terramaker::kAddUnitImage, terramaker::kAddStackImage})
              {
                // The marker comes back as a raw pointer that the caller owns, so it is put into a
                // unique_ptr at once.
                const std::unique_ptr<ITransImage> image(terramaker::MakeGroupMarker(mark));
                Expect(!zvtest::IsStandIn(image.get()),
                       std::string("the mark ") + mark + " is a stand-in box");
              }
              return true;
            });
        zvtest::SceneAddStep(
            script, "the stack group's drop rules",
            [&]
            {
              terramaker::CDDStackGroup* group = stackDialog->GetGroup();
              const CKelStack* stack = stackDialog->FindStack();
              CEnrollCheck probe;
              SceneDismiss dismiss;
              // May be -1 when no place is free. The table below still lists the case, and the
              // loop leaves it out.
              const int empty = FirstEmpty(*group);
              // The leader is looked up as a unit first, because without one there is no position
              // to ask for, and -1 leaves its case out of the table.
              const int leader =
                  stack->FindLeader(map) ? group->FindGroup()->GetPosition(*stack->GetLeaderId()) : -1;
              const int follower = SmallFollower(*group, *stack);
              struct Case
              {
                const char* what;
                IKelDropSource* source;
                int position;
                DropState expected;
              };
              // The sample's stacks are full: their leaders lead no more.
              const bool full = group->FindGroup()->GetFreeCapacity(map) == 0;
              // The expected result for a new unit on an empty place depends on the group's free
              // capacity, not on the place: with a capacity of 0 even an empty place refuses it.
              // The leader's case expects Marked, not Taken, which keeps its dismissal apart from
              // that of a follower.
              const Case cases[] = {
                  {full ? "a full group refuses a new unit" : "a new unit may go to an empty place", &probe,
                   empty, full ? DropState::Refused : DropState::Taken},
                  {"a new unit may not go to an occupied place", &probe, follower, DropState::Refused},
                  {"the leader of a stack with others is marked for dismissal", &dismiss, leader,
                   DropState::Marked},
                  {"a follower may be dismissed", &dismiss, follower, DropState::Taken},
                  {"an empty place has nothing to dismiss", &dismiss, empty, DropState::Refused},
              };
              // A position of -1 means that the stack has no such place or unit, so the case is
              // skipped; there would be no rectangle to take a point from.
              for (const Case& c : cases)
                if (c.position >= 0)
                  Expect(group->CanDropUnit(c.source, PointInside(group->GetPositionRect(c.position))) ==
                             c.expected,
                         std::string("drop rule: ") + c.what);
              return true;
            });
        zvtest::SceneAddStep(script, "a follower is dismissed to make room",
                             [&]
                             {
                               // The position is chosen once and kept, since after the dismissal
                               // SmallFollower would find another unit or none.
                               if (script.IsStepStart())
                                 place = SmallFollower(*stackDialog->GetGroup(), *stackDialog->FindStack());
                               // Without a small follower the step is passed at once. Otherwise
                               // the first call goes on into DismissAt, which sees the same step
                               // start and clicks the toggle.
                               return place < 0 || DismissAt(script, stackDialog, place);
                             });
        zvtest::SceneAddStep(
            script, "the freed place takes a new unit",
            [&]
            {
              terramaker::CDDStackGroup* group = stackDialog->GetGroup();
              CEnrollCheck probe;
              const int empty = FirstEmpty(*group, true);
              // The same probe as in the table, now asked after the dismissal has freed
              // leadership, so the answer has to be Taken. With no empty place the left side
              // already fails, and no rectangle is asked for -1.
              Expect(empty >= 0 && group->CanDropUnit(&probe, PointInside(group->GetPositionRect(empty))) ==
                                       DropState::Taken,
                     "drop rule: a group with room takes a new unit");
              return true;
            });
        zvtest::SceneAddStep(
            script, "a click on an empty place opens the enrol list, sorted by experience",
            [&]
            {
              terramaker::CDDStackGroup* group = stackDialog->GetGroup();
              if (script.IsStepStart())
              {
                // Taken before the click, as the state that the cancelled enrolment has to restore
                // and the confirmed one has to change. The place chosen next is used again by the
                // step that enrols.
                before = GroupUnits(group->FindGroup());
                place = FirstEmpty(*group, true);
                zvtest::SceneKit::Click(zvtest::SceneCentre(group->GetPositionRect(place)));
                return false;
              }
              auto* enroll = TopAs<terramaker::CEnrollUnitInterf>();
              if (enroll == nullptr || script.StepAge() < 300)
                return false;
              // Button 0 is the order by experience. While another order is set, the step clicks
              // that button at most once per 1000 and comes back, so the check below sees the list
              // only once the order has switched.
              if (enroll->GetSortButton() != 0)
              {
                // The order's radio group holds its toggles.
                auto* order =
                    dynamic_cast<CRadioButtonInterf*>(enroll->GetDialog()->FindControl("RAD_SORTED"));
                if (order && order->GetButton(0) && script.Every(1000))
                  zvtest::SceneKit::Click(zvtest::SceneCentre(order->GetButton(0)->GetRect()));
                return false;
              }
              Expect(IsSortedByXp(enroll->GetShownTypes()), "the enrol list is not sorted by experience");
              if (!zvtest::SceneShotWhenShown(script, enroll, g_work, "enroll-sorted", g_failures))
                return false;
              zvtest::ExpectCaptions(enroll->GetDialog(),
                                     {{"TXT_CAP_RACE", "X120TA0062"}, {"TXT_CAP_SORTED", "X120TA0081"}},
                                     g_failures);
              return true;
            });
        zvtest::AddDescriptionSteps(
            script, [] { return TopAs<terramaker::CEnrollUnitInterf>(); },
            {"LBOX_UNITS", "TXT_TEXT", 0, 1,
             [](int row)
             {
               // The list is looked up again on each call instead of being captured, because this
               // dialog closes later and another one is opened in its place. With no enrol list on
               // top the expected text is empty.
               auto* enroll = TopAs<terramaker::CEnrollUnitInterf>();
               return enroll ? terramaker::CEnrollUnitInterf::AttackText(enroll->GetShownTypes().at(row))
                             : std::string();
             }},
            "enroll-described", g_work, g_failures);
        zvtest::SceneAddStep(script, "Esc cancels the enrolment and leaves the stack as it was",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 zvtest::ScenePress(SDLK_ESCAPE);
                                 return false;
                               }
                               // The list has to be gone before the group is compared; while it is
                               // still open the stack would look unchanged whatever Esc goes on to
                               // do.
                               if (Top() != stackDialog)
                                 return false;
                               Expect(GroupUnits(stackDialog->GetGroup()->FindGroup()) == before,
                                      "a cancelled enrolment changed the stack");
                               return true;
                             });
        zvtest::SceneAddStep(script, "OK in the enrol list enrols the chosen unit",
                             [&]
                             {
                               terramaker::CDDStackGroup* group = stackDialog->GetGroup();
                               if (script.IsStepStart())
                               {
                                 // Clicks the place remembered from the cancelled attempt, which
                                 // is still empty, so the list opens for the same position again.
                                 zvtest::SceneKit::Click(zvtest::SceneCentre(group->GetPositionRect(place)));
                                 return false;
                               }
                               if (TopAs<terramaker::CEnrollUnitInterf>() != nullptr)
                               {
                                 if (script.StepAge() > 300)
                                   zvtest::ScenePress(SDLK_RETURN);
                                 return false;
                               }
                               // The dialog is on top both before the list opens and after it
                               // closes, so that alone proves nothing. The change against the
                               // snapshot shows that the unit has really been added.
                               if (Top() != stackDialog || GroupUnits(group->FindGroup()) == before)
                                 return false;
                               return zvtest::SceneShotWhenShown(script, stackDialog, g_work,
                                                                 "stack-enrolled", g_failures);
                             });
        zvtest::SceneAddStep(script, "a unit is dragged to another place",
                             [&]
                             {
                               terramaker::CDDStackGroup* group = stackDialog->GetGroup();
                               if (script.IsStepStart())
                               {
                                 // A small follower is taken because it fills a single place, so
                                 // one entry of the snapshot is enough to tell where it went.
                                 place = SmallFollower(*group, *stackDialog->FindStack());
                                 target = FirstEmpty(*group, false);
                                 if (place < 0 || target < 0)
                                 {
                                   g_failures.push_back("no unit to move to an empty place");
                                   return true;
                                 }
                                 // The snapshot holds the unit's id under its old position. Once
                                 // the drag is done, that same id has to stand at the target: with
                                 // place 2 and target 5, before[2] must equal the unit at 5.
                                 before = GroupUnits(group->FindGroup());
                                 zvtest::SceneDrag(zvtest::SceneCentre(group->GetPositionRect(place)),
                                                   zvtest::SceneCentre(group->GetPositionRect(target)));
                                 return false;
                               }
                               const CKelUnitGroup* units = group->FindGroup();
                               return units->GetUnitIdAt(target) &&
                                      before[static_cast<std::size_t>(place)] == *units->GetUnitIdAt(target);
                             });
        // Here target is the place the drag step has just filled, so the unit that was moved is
        // the one dismissed.
        zvtest::SceneAddStep(script, "the dismiss toggle dropped on the unit asks, and yes dismisses it",
                             [&] { return DismissAt(script, stackDialog, target); });
        zvtest::SceneAddStep(
            script, "a new leader is chosen and the stack is named and turned",
            [&]
            {
              if (script.IsStepStart())
              {
                // Set to an invalid id first, so that a stack without a leader does not leave an
                // older value to compare with.
                leaderType = CKelmoraID::Invalid();
                if (const CKelUnit* leader = stackDialog->FindStack()->FindLeader(map))
                  leaderType = *leader->GetUnitType()->GetId();
                zvtest::SceneKit::Click(zvtest::ControlCentre(stackDialog->GetDialog(), "BTN_CHANGE"));
                return false;
              }
              if (auto* enroll = TopAs<terramaker::CEnrollUnitInterf>())
              {
                // The strongest leader listed leads every unit of the stack.
                const std::vector<CKelmoraID>& shown = enroll->GetShownTypes();
                // Finds the highest leadership, and the first of equals wins because only a
                // greater value moves the mark: for 2, 4, 4, 3 the result is 1. The index is then
                // used as the row of LBOX_UNITS, so the shown types and the list's rows must have
                // the same order.
                std::size_t best = 0;
                for (std::size_t at = 1; at < shown.size(); ++at)
                  if (Leadership(shown[at]) > Leadership(shown[best]))
                    best = at;
                if (auto* list =
                        dynamic_cast<CListBoxInterf*>(enroll->GetDialog()->FindControl("LBOX_UNITS")))
                  list->SetSelectedIndex(static_cast<int>(best));
                // The selection is set on each call while the list is open, so it is in place
                // before Enter is pressed. Enter is held back until the list has had some time and
                // is then repeated at most once per 1000.
                if (script.StepAge() > 300 && script.Every(1000))
                  zvtest::ScenePress(SDLK_RETURN);
                return false;
              }
              // Right after the click on the button the stack dialog is still on top, because the
              // list has not opened yet. Without the wait for 1500 the step would take that moment
              // for the end of the choice and find the old leader.
              if (Top() != stackDialog || script.StepAge() < 1500)
                return false;
              const CKelUnit* leader = stackDialog->FindStack()->FindLeader(map);
              // Compares unit types, so the new leader has to be of another type than the old one
              // to count as a replacement.
              Expect(leader && !(*leader->GetUnitType()->GetId() == leaderType),
                     "the leader was not replaced");
              // The typed name is checked on the leader only after OK has closed the dialog.
              zvtest::RetypeEdit(stackDialog->GetDialog(), "EDIT_NAME", "Hrodvar Ashgrim");
              return true;
            });
        zvtest::SceneAddStep(
            script, "the stack is turned",
            [&]
            {
              if (script.StepAge() < 400)
                return false;
              // Left turns the facing 0 -> 6 -> 7 -> 0, any other to 0.
              const int facing = stackDialog->FindStack()->GetFacing();
              // The expected facing has to be worked out before the click changes it. A facing of
              // 6 becomes 7, 7 becomes 0, and a stack facing 3 is also expected at 0.
              turned = facing == 0 ? 6 : facing == 6 ? 7 : 0;
              const auto* shown =
                  dynamic_cast<CPictureInterf*>(stackDialog->GetDialog()->FindControl("IMG_STACK"));
              pictureBefore = shown != nullptr ? shown->GetImage() : nullptr;
              Expect(pictureBefore != nullptr, "the stack dialog shows no picture of the stack");
              zvtest::SceneKit::Click(zvtest::ControlCentre(stackDialog->GetDialog(), "BTN_LEFT"));
              return true;
            });
        zvtest::SceneAddStep(
            script, "the changed stack shows its new leader's name, picture for its facing and race",
            [&]
            {
              const CKelStack* stack = stackDialog->FindStack();
              if (stack->GetFacing() != turned)
                return false;
              if (script.IsStepStart())
              {
                const CKelUnit* leader = stack->FindLeader(map);
                const std::string picture = terramaker::StackImage(*leader->GetUnitType()->GetId(), turned);
                const auto* shown =
                    dynamic_cast<CPictureInterf*>(stackDialog->GetDialog()->FindControl("IMG_STACK"));
                Expect(!picture.empty() && shown != nullptr && shown->GetImage() != nullptr &&
                           shown->GetImage() != pictureBefore,
                       "the stack's picture does not turn with it");
                // A stack without an owner has no race to look up. The pointer then stays null,
                // and the two checks that depend on it hold by themselves.
                const LRaceCategory* race = stack->GetOwnerId() && stack->GetOwnerId()->IsValid()
                                                ? GetPlayerRaceCategory(*stack->GetOwnerId(), map)
                                                : nullptr;
                const auto* text =
                    dynamic_cast<CTextBoxInterf*>(stackDialog->GetDialog()->FindControl("TXT_RACE"));
                // EncRaceName may give null, so it is tested before it is compared with the
                // std::string. The first test lets a stack without an owner pass.
                Expect(race == nullptr || (text != nullptr && EncRaceName(*race) != nullptr &&
                                           std::string(text->GetText()) == EncRaceName(*race)),
                       "the stack's race is not named by its race's name");
                Expect(race == nullptr || stackDialog->GetDialog()->FindControl("TOG_AI_IGNORE") != nullptr,
                       "the stack given an owner shows no AI toggle");
                ExpectAiCaption(stackDialog);
              }
              return zvtest::SceneShotWhenShown(script, stackDialog, g_work, "stack-changed", g_failures);
            });
        zvtest::SceneAddStep(script, "OK names the leader and closes the dialog",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 zvtest::SceneKit::Click(
                                     zvtest::ControlCentre(stackDialog->GetDialog(), "BTN_OK"));
                                 return false;
                               }
                               // The host having no dialog is the sign that OK was accepted. From
                               // here on the stack is looked up by its id in the map, since the
                               // dialog can no longer be asked.
                               if (host->GetDialog() != nullptr)
                                 return false;
                               const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
                               const CKelUnit* leader = stack ? stack->FindLeader(map) : nullptr;
                               Expect(leader && std::string(leader->GetName()) == "Hrodvar Ashgrim",
                                      "the leader's name was not stored");
                               // The turn was made in the dialog; this confirms that it is still
                               // there in the scenario after OK.
                               Expect(stack && stack->GetFacing() == turned, "the stack was not turned left");
                               Expect(host->GetModifiedCount() > 0, "the scenario was not marked modified");
                               // The dialog has closed, so the pointer is cleared; the steps below
                               // work with the city, ruin and camp dialogs and have no use for it.
                               stackDialog = nullptr;
                               return true;
                             });
        // Declared here, outside the steps, because several of them share the pointer by
        // reference. Run is called within this same function, so the variables outlive the steps
        // that use them.
        terramaker::CCityInterf* city = nullptr;
        terramaker::CReinforcementInterf* reinforcement = nullptr;
        zvtest::SceneAddStep(script, "the city dialog opens",
                             [&]
                             {
                               if (script.IsStepStart())
                                 city = dynamic_cast<terramaker::CCityInterf*>(
                                     host->Open(terramaker::MakeObjectDialog(*host, cityId)));
                               return city && zvtest::SceneShotWhenShown(script, city, g_work, "city-dialog",
                                                                         g_failures);
                             });
        zvtest::SceneAddStep(script, "its reinforcement dialog opens over it",
                             [&]
                             {
                               if (script.IsStepStart())
                                 zvtest::SceneKit::Click(
                                     zvtest::ControlCentre(city->GetDialog(), "BTN_REINF"));
                               // Assigned on each call, since the dialog appears some time after
                               // the click. The empty place must be there as well, because the
                               // next step clicks its rectangle.
                               reinforcement = TopAs<terramaker::CReinforcementInterf>();
                               return reinforcement != nullptr && reinforcement->GetEmptySlot() != nullptr;
                             });
        zvtest::SceneAddStep(script, "the empty stack place makes a new stack inside",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 zvtest::SceneKit::Click(
                                     zvtest::SceneCentre(reinforcement->GetEmptySlot()->GetSlotRect()));
                                 return false;
                               }
                               if (TopAs<terramaker::CEnrollUnitInterf>())
                               {
                                 // Accepts the list's own selection; the step chooses no unit
                                 // itself. The pause of 1500 between presses gives the list time
                                 // to close, so that a second Enter does not land on the dialog
                                 // beneath.
                                 if (script.StepAge() > 300 && script.Every(1500))
                                   zvtest::ScenePress(SDLK_RETURN);
                                 return false;
                               }
                               // Done when the dialog has a group for the stack, which takes over
                               // from the empty place. The item steps further on rely on this
                               // stack.
                               return reinforcement->GetStackGroup() != nullptr;
                             });
        zvtest::SceneAddStep(
            script, "a soldier is enrolled into the garrison",
            [&]
            {
              terramaker::CDDReinfGroup* garrison = reinforcement->GetGarrisonGroup();
              if (script.IsStepStart())
              {
                // Fixed on the first call, because once the unit stands there FirstEmpty would
                // name another place.
                place = FirstEmpty(*garrison, true);
                zvtest::SceneKit::Click(zvtest::SceneCentre(garrison->GetPositionRect(place)));
                return false;
              }
              if (TopAs<terramaker::CEnrollUnitInterf>())
              {
                if (script.StepAge() > 300 && script.Every(1500))
                  zvtest::ScenePress(SDLK_RETURN);
                return false;
              }
              // The count is read from the scenario's group, so a list that has closed without
              // adding a unit does not end the step.
              if (garrison->FindGroup()->GetUnitCount(map) == 0)
                return false;
              if (!zvtest::SceneShotWhenShown(script, reinforcement, g_work, "reinforcement", g_failures))
                return false;
              zvtest::ExpectCaptions(
                  reinforcement->GetDialog(),
                  {{"TXT_CAP_STACK_ITEMS", "X120TA0075"}, {"TXT_CAP_UNIT_ITEMS", "X120TA0076"}}, g_failures);
              return true;
            });
        // The garrison's and the inside stack's item popups, each opened by
        // its button: the garrison gains the first item of the game's list,
        // then the item is dragged from the garrison's list onto the
        // stack's.
        const auto garrisonItems = [&]
        {
          // The city is looked up on each call, so the count is the scenario's present one. The -1
          // stands for a missing city or inventory and keeps that apart from an inventory with no
          // items.
          const CKelVillage* village = FindObjectAs<CKelVillage>(map, &cityId);
          return village && village->GetInventory() ? village->GetInventory()->GetItemCount() : -1;
        };
        const auto stackItems = [&]
        {
          // The id is copied into a local because FindObjectAs takes its address. Without a stack
          // inside, the lookup is expected to find none and the count is -1, not 0.
          const CKelmoraID inside = reinforcement->GetInsideStackId();
          const CKelStack* stack = FindObjectAs<CKelStack>(map, &inside);
          return stack && stack->GetInventory() ? stack->GetInventory()->GetItemCount() : -1;
        };
        int itemsBefore = 0;
        zvtest::SceneAddStep(
            script, "the garrison's item popup adds the first item of the game's list",
            [&]
            {
              if (script.IsStepStart())
              {
                // The step waits for the count to differ from this one, so it has to be read
                // before the popup can add anything.
                itemsBefore = garrisonItems();
                zvtest::SceneKit::Click(zvtest::ControlCentre(reinforcement->GetDialog(), "BTN_REINF_INV"));
                return false;
              }
              auto* popup = TopAs<terramaker::CReinfInventoryInterf>();
              if (popup == nullptr || script.StepAge() < 300)
                return false;
              // The item is added as long as the count has not moved, with a new try at most once
              // per 1500. As soon as it changes the clicking stops, because the drag step expects
              // the garrison to hold exactly one item.
              if (garrisonItems() == itemsBefore)
              {
                if (script.Every(1500))
                {
                  // The row is selected in the same call as the click on the add button, so that
                  // the button acts on row 0.
                  popup->GetGlobalList()->SetSelectedIndex(0);
                  zvtest::SceneKit::Click(zvtest::ControlCentre(popup->GetDialog(), "BTN_ADD"));
                }
                return false;
              }
              return zvtest::SceneShotWhenShown(script, popup, g_work, "reinf-inventory", g_failures);
            });
        zvtest::SceneAddStep(script, "its OK returns to the reinforcement dialog",
                             [&]
                             {
                               // Relies on the step before having left its popup on top, so the
                               // cast needs no test. The popup is asked for on the first call
                               // only, as it is gone on later ones.
                               if (script.IsStepStart())
                                 zvtest::SceneKit::Click(zvtest::ControlCentre(
                                     TopAs<terramaker::CReinfInventoryInterf>()->GetDialog(), "BTN_OK"));
                               return Top() == reinforcement;
                             });
        zvtest::SceneAddStep(
            script, "the inside stack's item popup",
            [&]
            {
              if (script.IsStepStart())
                zvtest::SceneKit::Click(zvtest::ControlCentre(reinforcement->GetDialog(), "BTN_STACK_INV"));
              auto* popup = TopAs<terramaker::CReinfStackInventoryInterf>();
              return popup != nullptr &&
                     zvtest::SceneShotWhenShown(script, popup, g_work, "reinf-stack-inventory", g_failures);
            });
        zvtest::SceneAddStep(script, "its OK returns to the reinforcement dialog too",
                             [&]
                             {
                               if (script.IsStepStart())
                                 zvtest::SceneKit::Click(zvtest::ControlCentre(
                                     TopAs<terramaker::CReinfStackInventoryInterf>()->GetDialog(), "BTN_OK"));
                               return Top() == reinforcement;
                             });
        // These live outside the step because its function runs many times: the flag separates the
        // grab from the release, and the point and the count are set on the first call and read on
        // later ones.
        bool dropped = false;
        POINT dropAt{};
        int modifiedBefore = 0;
        bool moveChecked = false;
        zvtest::SceneAddStep(
            script, "the garrison's item dragged onto the stack's list moves there",
            [&]
            {
              if (script.IsStepStart())
              {
                dropped = false;
                modifiedBefore = host->GetModifiedCount();
                // Fixes the starting point of one item and none. Together with the closing check
                // of none and one, it proves that the item was moved and not copied.
                Expect(garrisonItems() == 1 && stackItems() == 0,
                       "the garrison and the stack do not hold one item and none");
                dropAt = zvtest::SceneCentre(reinforcement->GetStackItems()->GetListRect());
                // Grabs the first line of the garrison's list. The button stays down until the
                // drag has been recognised, and the release comes in a later call.
                zvtest::SceneGrab(
                    zvtest::SceneLineCentre(reinforcement->GetGarrisonItems()->GetListRect(), 0, kItemCell),
                    dropAt);
                return false;
              }
              if (!dropped)
              {
                // The button is released only once the dialog names the garrison's list as the
                // source of the drag; released before that, nothing would be dropped. The cast
                // turns the list into the same base type as the dialog's pointer, so that the two
                // can be compared.
                if (reinforcement->GetDragSource() !=
                    static_cast<IKelDropSource*>(reinforcement->GetGarrisonItems()))
                  return false;
                zvtest::SceneRelease(dropAt);
                dropped = true;
                return false;
              }
              // Waits for the item, but not beyond a StepAge of 5000. After that the step goes on
              // without it, and the check below reports by name what did not happen.
              if (stackItems() != 1 && script.StepAge() < 5000)
                return false;
              // The function runs on until the picture is taken, and exchange returns the flag's
              // old value, false the first time and true afterwards. The checks are therefore made
              // once and a failure is listed once.
              if (!std::exchange(moveChecked, true))
              {
                Expect(stackItems() == 1 && garrisonItems() == 0,
                       "the dropped item did not move to the stack");
                // Earlier steps have already raised the count, so it is compared with the value
                // from before the drag and not with 0.
                Expect(host->GetModifiedCount() > modifiedBefore,
                       "the item's move did not mark the scenario");
              }
              return zvtest::SceneShotWhenShown(script, reinforcement, g_work, "reinf-item-moved",
                                                g_failures);
            });
        zvtest::SceneAddStep(
            script, "OK closes the reinforcement dialog and the city dialog",
            [&]
            {
              if (script.IsStepStart())
              {
                zvtest::SceneKit::Click(zvtest::ControlCentre(reinforcement->GetDialog(), "BTN_OK"));
                return false;
              }
              if (Top() == reinforcement)
                return false;
              // The reinforcement dialog has closed and the city's is left, which gets its own OK.
              // Its pointer is used only while the host still has a dialog, and the step goes on
              // when there is none.
              if (host->GetDialog() != nullptr)
              {
                if (script.StepAge() > 300 && script.Every(1500))
                  zvtest::SceneKit::Click(zvtest::ControlCentre(city->GetDialog(), "BTN_OK"));
                return false;
              }
              // Both dialogs are closed here, so this tests what was stored in the city: the stack
              // made in the empty place and the soldier enrolled into the garrison.
              const CKelVillage* village = FindObjectAs<CKelVillage>(map, &cityId);
              Expect(village && village->GetStackId() && village->GetStackId()->IsValid(),
                     "no stack stands inside the city");
              Expect(village && village->GetGroup()->GetUnitCount(map) > 0, "the garrison is empty");
              return true;
            });
        terramaker::CRuinInterf* ruin = nullptr;
        zvtest::SceneAddStep(script, "the ruin dialog sets a guard, a prize item and gold",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 ruin = dynamic_cast<terramaker::CRuinInterf*>(
                                     host->Open(terramaker::MakeObjectDialog(*host, ruinId)));
                                 return false;
                               }
                               if (ruin == nullptr || Top() != ruin || script.StepAge() < 500)
                                 return false;
                               // The click that follows needs a first line. With an empty list the
                               // failure is noted, and the step ends without adding a prize or
                               // typing the gold.
                               if (ruin->GetItemTypes().empty())
                               {
                                 g_failures.push_back("the ruin's item list is empty");
                                 return true;
                               }
                               // The click selects the first line, and the add button then makes
                               // that item the prize. The order matters, as the button works on
                               // the selection.
                               zvtest::SceneKit::Click(zvtest::SceneLineCentre(
                                   ruin->GetDialog()->FindControl("MLBOX_ITEMS")->GetRect(), 0, 40));
                               zvtest::SceneKit::Click(zvtest::ControlCentre(ruin->GetDialog(), "BTN_ADD"));
                               zvtest::RetypeEdit(ruin->GetDialog(), "EDIT_GOLD", "250");
                               return true;
                             });
        int guards = 0;
        zvtest::SceneAddStep(script, "a guard is enrolled into the ruin",
                             [&]
                             {
                               terramaker::CDDReinfGroup* group = ruin->GetGuards();
                               if (script.IsStepStart())
                               {
                                 // The ruin may already have guards, so the step remembers their
                                 // number and waits for exactly one more: with 2 before, it ends
                                 // at 3.
                                 guards = group->FindGroup()->GetUnitCount(map);
                                 place = FirstEmpty(*group, true);
                                 if (place < 0)
                                 {
                                   // Reported and passed over, since waiting for a unit that has
                                   // nowhere to go would leave the step unfinished.
                                   g_failures.push_back("the ruin has no room for a guard");
                                   return true;
                                 }
                                 zvtest::SceneKit::Click(zvtest::SceneCentre(group->GetPositionRect(place)));
                                 return false;
                               }
                               if (TopAs<terramaker::CEnrollUnitInterf>())
                               {
                                 if (script.StepAge() > 300 && script.Every(1000))
                                   zvtest::ScenePress(SDLK_RETURN);
                                 return false;
                               }
                               return Top() == ruin && group->FindGroup()->GetUnitCount(map) == guards + 1;
                             });
        zvtest::SceneAddStep(
            script, "the ruin shows its prize",
            [&]
            {
              // The prize is read from the scenario's ruin while the dialog is still open, so it
              // has to be stored there before OK is pressed. The gold, by contrast, is checked
              // after OK.
              const CKelRuin* kept = FindObjectAs<CKelRuin>(map, &ruinId);
              if (!kept || !kept->GetItemId() || !kept->GetItemId()->IsValid())
                return false;
              if (!zvtest::SceneShotWhenShown(script, ruin, g_work, "ruin-dialog", g_failures))
                return false;
              zvtest::ExpectCaptions(ruin->GetDialog(),
                                     {{"TXT_CAP_TITLE", "X120TA0084"},
                                      {"TXT_CAP_GOLD", "X002TA0007"},
                                      {"TXT_CAP_LOOTED", "X120TA0085"},
                                      {"TXT_CAP_PRIZE", "X120TA0086"},
                                      {"TXT_CAP_GLOBAL", "X120TA0071"}},
                                     g_failures);
              return true;
            });
        zvtest::AddDescriptionSteps(
            script, [&] { return ruin; },
            {"MLBOX_ITEMS", "TXT_ITEM_DESCR", 0, 1,
             [&](int row) { return terramaker::ItemTypeDescription(ruin->GetItemTypes().at(row)); }},
            "ruin-described", g_work, g_failures);
        // The right button on a line of items, then on the prize, asks for
        // the item type's page.
        for (const bool prize : {false, true})
          zvtest::SceneAddStep(
              script,
              prize ? "the right button on the prize asks for its page"
                    : "the right button on a line of items asks for its page",
              [&, prize]
              {
                // The loop adds two steps and is over long before they run, which is why prize is
                // captured by value while the rest is captured by reference.
                if (script.IsStepStart())
                {
                  // Without this the second step would find the page that the first one asked for
                  // and pass without its own click having worked.
                  host->ForgetPage();
                  const POINT at = prize
                                       ? zvtest::ControlCentre(ruin->GetDialog(), "IMG_ITEM")
                                       : zvtest::SceneLineCentre(
                                             ruin->GetDialog()->FindControl("MLBOX_ITEMS")->GetRect(), 0, 40);
                  // The pointer is moved to the spot first, then the right button is pressed and
                  // released there.
                  zvtest::PushMouseMove(at.x, at.y);
                  zvtest::PushMouseButton(true, at.x, at.y, true);
                  zvtest::PushMouseButton(false, at.x, at.y, true);
                }
                if (!host->GetPage().IsValid() || script.StepAge() < 200)
                  return false;
                Expect(prize || host->GetPage() == ruin->GetItemTypes().front(),
                       "the page is not the line's item type");
                Expect(host->GetPageLayout() == 0, "an item's page is not laid out as an item's");
                return true;
              });
        zvtest::SceneAddStep(script, "OK stores the ruin's gold",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 zvtest::SceneKit::Click(zvtest::ControlCentre(ruin->GetDialog(), "BTN_OK"));
                                 return false;
                               }
                               if (host->GetDialog() != nullptr)
                                 return false;
                               const CKelRuin* kept = FindObjectAs<CKelRuin>(map, &ruinId);
                               // The pointers are tested in order before the amount is read. The
                               // entry at 0 is the gold, which has to be the 250 typed into the
                               // field earlier.
                               Expect(kept && kept->GetCash() && kept->GetCash()->Get(0) == 250,
                                      "the ruin's gold is not 250");
                               return true;
                             });
        terramaker::CTrainingCampInterf* camp = nullptr;
        zvtest::SceneAddStep(script, "a title longer than the field is typed into the training camp",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 camp = dynamic_cast<terramaker::CTrainingCampInterf*>(
                                     host->Open(terramaker::MakeObjectDialog(*host, campId)));
                                 return false;
                               }
                               if (camp == nullptr || Top() != camp || script.StepAge() < 500)
                                 return false;
                               // The title has 31 characters, more than the field takes. The first
                               // 20 are "Ironhall Yard of the" (8 + 1 + 4 + 1 + 2 + 1 + 3), so the
                               // cut falls at the end of a word and the stored title has no space
                               // at its end.
                               zvtest::RetypeEdit(camp->GetDialog(), "EDIT_TITLE",
                                                  "Ironhall Yard of the North Wind");
                               return true;
                             });
        zvtest::SceneAddStep(
            script, "the camp dialog shows it",
            [&]
            {
              // The picture is taken before OK, so it shows the title as the field has kept it.
              if (!zvtest::SceneShotWhenShown(script, camp, g_work, "camp-dialog", g_failures))
                return false;
              zvtest::ExpectCaptions(camp->GetDialog(), zvtest::SiteTextCaptions(), g_failures);
              return true;
            });
        zvtest::SceneAddStep(script, "OK stores the camp's title",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 zvtest::SceneKit::Click(zvtest::ControlCentre(camp->GetDialog(), "BTN_OK"));
                                 return false;
                               }
                               if (host->GetDialog() != nullptr)
                                 return false;
                               // Looked up again by id once the dialog has closed, so the title
                               // compared is the scenario's and not the field's.
                               const CKelSite* site = FindObjectAs<CKelSite>(map, &campId);
                               // The field takes 20 characters and refuses the rest.
                               Expect(site && std::string(site->GetTitle()) == "Ironhall Yard of the",
                                      "the camp's title was not stored as its first 20 characters");
                               return true;
                             });
        zvtest::SceneAddStep(script, "the scene ends",
                             [&]
                             {
                               // The host is destroyed while the session and its map still exist,
                               // and before the game is told to quit.
                               host.reset();
                               CKelmora::GetInstance().Quit();
                               // The step deliberately stays unfinished. The loop ends through
                               // Quit while this step is the current one, and that is how the code
                               // after Run recognises a complete scene.
                               return false;
                             });
        // Run returns the name of the step at which it stopped. If that is the last step the scene
        // went through and the name is cleared; another name stays and tells which step was never
        // completed. The text compared must match the last step's name exactly.
        gaveUp = script.Run(shell);
        if (gaveUp == "the scene ends")
          gaveUp.clear();
        return 0;
      },
      argv[1]);
  // Brings the results together: the code from RunGame, the step that was given up if there is
  // one, the failed checks, and the pictures expected in the work folder. What it returns is the
  // program's exit code.
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "unit-dialogs-");
}
