// The editor's scenario-wide dialogs on a virtual X screen, as a person uses
// them: the game's shell starts up to its menus, the editor's dialog scripts
// are made current and the sample scenario "Ashen Fork" is opened as the
// editor opens it. Then, by synthetic input: a player is added in the
// add-player list (and the list cancelled once), its capital placed and the
// new player renamed in the capital dialog; relations and an alliance are
// set in the diplomacy dialog; each objective category is chosen with its
// target (a ruin, a stack, a city, a share of the land, none), and a cancel
// in the category and target dialogs leaves the scenario as it was; hints
// are written and one deleted; the scenario's name, description, creator
// and limits are edited. Run by run-on-xvfb.sh:
//   scenario_dialog_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Races/TRaceType.h"
#include "DialogSceneHost.h"
#include "DialogSceneSetup.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "SceneGame.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjListInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjPercentInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjvSetInterf.h"
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenDiploInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenHintAddInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenHintInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenPropInterf.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Whether the dialog shows a minimap among its controls.
bool HasMinimap(CDialogInterf* dialog)
{
  // A null dialog ends the loop at its first test and gives false, so callers may pass a lookup
  // that failed. The loop looks at direct children and does not descend into a child's own
  // children.
  for (int i = 0; dialog != nullptr && i < dialog->GetChildCount(); ++i)
    if (dynamic_cast<CPalMapInterf*>(dialog->GetChild(i)) != nullptr)
      return true;
  return false;
}

// Set once in main from the second argument, before any step runs. The steps pass it on as the
// place of the pictures, and the properties step reads "properties.bmp" back from it.
std::string g_work;
// A recorded failure does not stop the scene: the script goes on, and the texts gathered here are
// handed to SceneFinish at the end of main.
std::vector<std::string> g_failures;
// These names must match the ones the steps give to SceneShotWhenShown, including the three that
// reach it through TargetCase::shot. A step that takes a new picture needs its name added here,
// and a renamed picture must change in both places.
const std::vector<std::string> kShots = {"player-list",     "player-changed",  "diplomacy",
                                         "objective-ruin",  "objective-stack", "objective-city",
                                         "objective-share", "objectives",      "hint-add",
                                         "hints",           "properties",      "properties-name-taken"};

// Records the text and returns normally, so code after a failed check still runs and must test its
// own pointers. A step is called again until it returns true, so a check placed before a wait can
// record the same text more than once.
void Expect(bool holds, const std::string& what)
{
  if (!holds)
    g_failures.push_back(what);
}

// One player of queued clicks and typing shared by the steps. A step returns the result of Play,
// so the script moves on when that step's actions are done and the next step can queue its own.
zvtest::SceneActions g_hand;

// Asked anew on each call, since clicks and keys change what lies on top. Comparing it with a
// dialog's pointer tells a step whether that dialog is in front or still covered by another.
CInterface* Top()
{
  return zvtest::SceneTop();
}

// Gives null while something of another type is on top. The steps use that null as "not open yet"
// and return false to be called again.
template <class T> T* TopAs()
{
  return dynamic_cast<T*>(Top());
}

// Works out the centre of the named control and clicks there. A null pointer, or an interface that
// is not a CPopupInterf, produces no click and no failure text; a step that then waits for the
// dialog to close would keep waiting.
void ClickControl(CInterface* dialog, const char* name)
{
  if (auto* popup = dynamic_cast<CPopupInterf*>(dialog))
    zvtest::SceneKit::Click(zvtest::ControlCentre(popup->GetDialog(), name));
}

// Gives null for an invalid ID without looking it up, so callers must test the result before they
// dereference it.
const LRaceCategory* PlayerRace(IKelmoraObjectMap* map, const CKelmoraID& player)
{
  return player.IsValid() ? GetPlayerRaceCategory(player, map) : nullptr;
}

// A free place of the map for a new capital, found as the tool's check finds it.
MapPosition CapitalPlace(IKelmoraObjectMap* map, const LRaceCategory& race)
{
  // Without scenario info the side counts as 0, both loops start at -8 and never run, and the
  // result is {-1, -1}. Callers must test for a negative x before they use the cell.
  const CScenarioInfo* info = GetScenarioInfo(map);
  const int side = info ? info->GetMapSize() : 0;
  // Goes from the high corner towards the low one in steps of three, rows outermost. On a side of
  // 48, y takes 40, 37 and so on down to 4, and x the same, so 169 cells are tried at most and the
  // first that passes is returned.
  for (int y = side - 8; y >= 2; y -= 3)
    for (int x = side - 8; x >= 2; x -= 3)
      if (terramaker::PlaceCapital(map, race, MapPosition{x, y}, 0))
        return MapPosition{x, y};
  return MapPosition{-1, -1};
}

const CKelMission* Mission(IKelmoraObjectMap* map)
{
  return GetMission(map);
}

// One objective category chosen in the category dialog over the objectives
// dialog: its row is clicked and OK pressed.
bool ChooseCategory(zvtest::LoopScript& script, const LObjectiveCategory& category)
{
  // Looked up on each call, so it is null again once OK has closed the dialog. The wait below
  // therefore applies only before the clicks begin; without the IsPlaying test the step would
  // stall as soon as the dialog was gone.
  auto* categories = TopAs<terramaker::CObjvSetInterf>();
  // Once the clicks began, the dialog goes with the last of them.
  if (!g_hand.IsPlaying() && (categories == nullptr || script.StepAge() < 300))
    return false;
  return g_hand.Play(
      [&]
      {
        // The position in this list is also the row in TLBOX_OBJCAT: a category found at index 2
        // is chosen by a click on row 2. The row is looked up rather than fixed, so the step does
        // not depend on the order of the categories.
        const std::vector<LObjectiveCategory>& list = categories->GetCategories();
        for (std::size_t at = 0; at < list.size(); ++at)
          if (list[at] == category)
          {
            g_hand.Row(categories, "TLBOX_OBJCAT", static_cast<int>(at));
            g_hand.Control(categories, "BTN_OK");
            return;
          }
        // Reached when no entry matched, and then neither a row click nor OK is queued, so no
        // other category is chosen by mistake.
        g_failures.push_back("an objective category is not listed");
      });
}
}

// A key pressed once the screen has settled.
void AddPressStep(zvtest::LoopScript& script, const char* name, int key)
{
  // The key is captured by value because this function returns long before the step runs. The
  // script is captured by reference and must outlive its steps, which it does as a local of the
  // function that runs it.
  zvtest::SceneAddStep(script, name,
                       [&script, key]
                       {
                         if (script.StepAge() < 300)
                           return false;
                         zvtest::ScenePress(key);
                         return true;
                       });
}

// Enter on the objectives dialog opens the category dialog, where the
// category (told when the step runs: the game data binds it) is chosen.
void AddCategorySteps(zvtest::LoopScript& script, const char* name,
                      terramaker::CObjectivesInterf*& objectives,
                      std::function<const LObjectiveCategory&()> category)
{
  // The pointer itself is captured by reference. The steps are added while it is still null, and a
  // later step fills it in; a copy taken here would stay null and Top() would be compared with
  // nothing.
  zvtest::SceneAddStep(script, "Enter opens the category dialog",
                       [&script, &objectives]
                       {
                         if (Top() != objectives || script.StepAge() < 300)
                           return false;
                         zvtest::ScenePress(SDLK_RETURN);
                         return true;
                       });
  // The function is copied into the step and called when the step runs, not here, so the category
  // is read after the game data has been loaded.
  zvtest::SceneAddStep(script, name, [&script, category] { return ChooseCategory(script, category()); });
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: scenario_dialog_scene <EXE folder> <work folder>\n");
    return 2;
  }
  const std::string exe = argv[1];
  g_work = argv[2];
  // Makes missing parent folders too and accepts a folder that already exists, so a second run can
  // use the same work folder. It must come before the first picture.
  std::filesystem::create_directories(g_work);
  // The first step fills these three and later steps reach them by reference. Locals are destroyed
  // in reverse order, so the host, built with pointers to the map and the session, goes before the
  // session even if the script stops early and its last step never resets the host.
  std::unique_ptr<CAutoDialog> scripts;
  std::unique_ptr<terramaker::EditorSession> session;
  std::unique_ptr<zvtest::DialogSceneHost> host;
  CKelmoraScenarioMap* map = nullptr;
  // The scenario's bytes as they were just before an action that must change nothing. One variable
  // serves the cancelled dialogs and the refused name, because each snapshot is compared before
  // the next one is taken.
  std::string before;
  // These two are filled when the capital is placed. The capital's ID then opens the capital
  // dialog, and the owner's ID finds the player whose stored name is checked.
  CKelmoraID newPlayer;
  CKelmoraID newCapital;
  // Set when the objectives dialog opens and read by many steps up to the Esc that closes it. The
  // category and target dialogs open above it, so Top() being equal to it again means that they
  // have closed.
  terramaker::CObjectivesInterf* objectives = nullptr;
  // Receives the name of the step at which the script stopped. Empty means that the scene reached
  // its end.
  std::string gaveUp;
  // The game's shell starts first and then calls this function, which adds the steps and runs
  // them. It gives back 0 even after failed checks; those travel in g_failures and gaveUp, which
  // SceneFinish gets beside the code.
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The steps are all added before the first one runs. Each is a function called again and
        // again: false means "not yet" and true moves on to the next. What they capture by
        // reference must live until Run returns, so the shared pointers below are locals of this
        // function and not of a step.
        zvtest::LoopScript script;
        zvtest::SceneAddMenusStep(script);
        zvtest::SceneAddStep(script, "the editor's scripts load and the sample scenario opens",
                             [&]
                             {
                               // The order matters: the scripts are loaded before the scenario is
                               // opened, and the host comes last because it needs the map and the
                               // session. Later steps use the map and the host without a test, so
                               // this step does not finish without them.
                               scripts = zvtest::LoadEditorScripts(exe);
                               session = zvtest::OpenSampleScenario(exe, "S204SC0000", "ashenfork");
                               if (!scripts || !session->HasScenario())
                               {
                                 g_failures.push_back("no editor scripts or no scenario: " +
                                                      session->GetError());
                                 return false;
                               }
                               map = session->GetScenarioMap();
                               host = std::make_unique<zvtest::DialogSceneHost>(map, session.get());
                               return true;
                             });

        // Players.
        zvtest::SceneAddStep(
            script, "the add-player list is left with Esc",
            [&]
            {
              if (script.IsStepStart())
              {
                // Taken before the dialog is opened, so a change made by opening the list would
                // show in the comparison as well as one made by leaving it.
                before = zvtest::ScenarioBytes(map);
                host->Open(terramaker::MakeScenarioDialog(*host, terramaker::ScenarioDialog::Players));
                return false;
              }
              if (TopAs<terramaker::CPlayerInterf>() == nullptr || script.StepAge() < 300)
                return false;
              zvtest::ScenePress(SDLK_ESCAPE);
              return true;
            });
        zvtest::SceneAddStep(script, "Cancel chose nothing and changed nothing",
                             [&]
                             {
                               // The key is only sent in the step before, and the dialog closes
                               // some time later. The comparison has to wait until the host holds
                               // no dialog.
                               if (host->GetDialog() != nullptr)
                                 return false;
                               Expect(!host->GetChosenRace().has_value(), "the cancelled list chose a race");
                               Expect(zvtest::ScenarioBytes(map) == before,
                                      "the cancelled list changed the scenario");
                               return true;
                             });
        // Declared outside the steps because two of them share it: one opens the list and takes
        // its picture, the next clicks in it. It must not be used after OK has closed the list.
        terramaker::CPlayerInterf* players = nullptr;
        zvtest::SceneAddStep(
            script, "the add-player list opens again",
            [&]
            {
              // The dialog is opened on the step's first call and kept for the later ones; opening
              // it on each call would make a new dialog every time. If the cast gives null the
              // step never finishes, and its name is what the script reports.
              if (script.IsStepStart())
                players = dynamic_cast<terramaker::CPlayerInterf*>(
                    host->Open(terramaker::MakeScenarioDialog(*host, terramaker::ScenarioDialog::Players)));
              if (players == nullptr)
                return false;
              // Exactly one entry is expected, the undead. The size is tested first, so an empty
              // list fails the check instead of being read at index 0.
              const auto& choices = players->GetChoices();
              Expect(choices.size() == 1 && choices[0].race == LRaceCategory::L_UNDEAD,
                     "the add-player list does not offer exactly the undead");
              // Returns false until the picture has been taken. The black box check below is given
              // the picture's name, so it must stay behind this line.
              if (!zvtest::SceneShotWhenShown(script, players, g_work, "player-list", g_failures))
                return false;
              // The rows under the one race are the list's own white, as in
              // the editor's other lists, not black.
              zvtest::SceneKit::ExpectNoBlackBox(
                  g_work, "player-list", g_failures,
                  players->GetDialog()->FindControl("TLBOX_PLAYER")->GetRect());
              // Each pair names a text control and the ID of the interface text it must show, so
              // the expected words come from the game's data and are not written here.
              zvtest::ExpectCaptions(players->GetDialog(), {{"TXT_CAP_RACE", "X120TA0092"}}, g_failures);
              return true;
            });
        zvtest::SceneAddStep(script, "the race is chosen with OK and its capital placed",
                             [&]
                             {
                               if (!g_hand.Play(
                                       [&]
                                       {
                                         g_hand.Row(players, "TLBOX_PLAYER", 0);
                                         g_hand.Control(players, "BTN_OK");
                                       }) ||
                                   host->GetDialog() != nullptr)
                                 return false;
                               // Ends the step early, because the optional is dereferenced just
                               // below. The new capital's ID then stays unset.
                               if (!host->GetChosenRace())
                               {
                                 g_failures.push_back("OK told no race");
                                 return true;
                               }
                               const LRaceCategory race = *host->GetChosenRace();
                               // The cell found by the trial calls, which pass 0 as the last
                               // argument, is used at once for the call with 1. Nothing changes
                               // the map in between, so a cell that passed should still be free.
                               const MapPosition cell = CapitalPlace(map, race);
                               // The test for x comes first, so PlaceCapital is not called with
                               // {-1, -1} when no place was found; both cases are recorded as the
                               // same failure.
                               Expect(cell.x >= 0 && terramaker::PlaceCapital(map, race, cell, 1),
                                      "the new player's capital could not be placed");
                               const CKelmoraPlan* plan = GetKelmoraPlan(map);
                               // The plan is asked for a fortification at that cell, which proves
                               // that the capital really stands on the map and does not rest on
                               // PlaceCapital's own answer.
                               const CKelmoraID* capital =
                                   plan ? plan->FindObjectAt(cell, CFortification::kIdType) : nullptr;
                               if (capital == nullptr)
                               {
                                 g_failures.push_back("no capital stands where it was placed");
                                 return true;
                               }
                               newCapital = *capital;
                               const CCapital* fortification = FindObjectAs<CCapital>(map, &newCapital);
                               // A missing capital or owner becomes the invalid ID, so the check
                               // below fails with its text instead of dereferencing null.
                               newPlayer = fortification && fortification->GetOwnerId()
                                               ? *fortification->GetOwnerId()
                                               : CKelmoraID::Invalid();
                               Expect(newPlayer.IsValid() && PlayerRace(map, newPlayer) &&
                                          *PlayerRace(map, newPlayer) == LRaceCategory::L_UNDEAD,
                                      "the new capital has no undead owner");
                               return true;
                             });
        terramaker::CCapitalInterf* capital = nullptr;
        zvtest::SceneAddStep(script, "the new player is renamed; the field keeps 15 characters",
                             [&]
                             {
                               // Opened by the ID of the capital just placed. The pointer is kept
                               // for this step and the two after it, up to the click on OK.
                               if (script.IsStepStart())
                                 capital = dynamic_cast<terramaker::CCapitalInterf*>(
                                     host->Open(terramaker::MakeObjectDialog(*host, newCapital)));
                               if (capital == nullptr || Top() != capital || script.StepAge() < 400)
                                 return false;
                               // The typed name has 17 characters, and the steps after this one
                               // expect the first 15, "Morvenna Ashcro", both in the field and in
                               // the stored player.
                               return g_hand.Play(
                                   [&] { g_hand.Type(capital, "EDIT_PLAYER_NAME", "Morvenna Ashcrown"); });
                             });
        zvtest::SceneAddStep(
            script, "the capital dialog shows the new name",
            [&]
            {
              // A wait and not a recorded check, since typed keys reach the field with a delay. A
              // field that kept another length would never match, and the script would stop at
              // this step.
              if (zvtest::EditText(capital->GetDialog(), "EDIT_PLAYER_NAME") != "Morvenna Ashcro")
                return false;
              return zvtest::SceneShotWhenShown(script, capital, g_work, "player-changed", g_failures);
            });
        zvtest::SceneAddStep(script, "OK stores the player's name",
                             [&]
                             {
                               // OK is clicked on the first call only. The later calls ask the
                               // host and leave the capital pointer alone, as the dialog may
                               // already be gone.
                               if (script.IsStepStart())
                               {
                                 ClickControl(capital, "BTN_OK");
                                 return false;
                               }
                               if (host->GetDialog() != nullptr)
                                 return false;
                               // Read from the map by the player's ID and not from the dialog, so
                               // it shows that OK stored the name. The name is tested for null
                               // before a std::string is made of it, which null would not allow.
                               const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &newPlayer);
                               Expect(player && player->GetName() &&
                                          std::string(player->GetName()) == "Morvenna Ashcro",
                                      "the player's name is not its first 15 characters");
                               return true;
                             });

        // Diplomacy.
        terramaker::CScenDiploInterf* diplomacy = nullptr;
        // The bar's position before the click. The next step needs it to tell a bar that moved
        // from one that merely agrees with the stored relation.
        int relationBefore = 0;
        zvtest::SceneAddStep(
            script, "an alliance and a relation are set in the diplomacy dialog",
            [&]
            {
              if (script.IsStepStart())
                diplomacy = dynamic_cast<terramaker::CScenDiploInterf*>(
                    host->Open(terramaker::MakeScenarioDialog(*host, terramaker::ScenarioDialog::Diplomacy)));
              if (diplomacy == nullptr || Top() != diplomacy || script.StepAge() < 400)
                return false;
              auto* bar =
                  dynamic_cast<CScrollBarInterf*>(diplomacy->GetDialog()->FindControl("SCRL_PLAYER2"));
              if (bar == nullptr || bar->GetTrack() == nullptr)
              {
                g_failures.push_back("the diplomacy dialog has no second relation bar");
                return true;
              }
              // Refreshed until the actions begin and left alone afterwards. Without the test, a
              // call made after the click on the track could overwrite the old position with the
              // new one.
              if (!g_hand.IsPlaying())
                relationBefore = bar->GetPosition();
              return g_hand.Play(
                  [&]
                  {
                    // The alliance goes to the first other player and the bar belongs to the
                    // second. On the same player the alliance's 100 would get in the way of the
                    // value set by the bar.
                    g_hand.Control(diplomacy, "TOG_ALL_PLAYER1");
                    // A click on the track beyond the thumb moves it one step on.
                    g_hand.Add(
                        [bar]
                        {
                          // The rectangles are read when this action is played, not when it is
                          // queued. The click lands halfway between the right edges of thumb and
                          // track: with a thumb ending at 140 and a track ending at 240 that is x
                          // 190, at half the track's height.
                          const RECT track = bar->GetTrack()->GetRect();
                          const RECT thumb = bar->GetThumbRect();
                          zvtest::SceneKit::Click(
                              POINT{(thumb.right + track.right) / 2, (track.top + track.bottom) / 2});
                        });
                  });
            });
        zvtest::SceneAddStep(
            script, "the relations are stored",
            [&]
            {
              // The controls count from 1 and OtherPlayer from 0: TOG_ALL_PLAYER1 belongs to
              // OtherPlayer(0) and SCRL_PLAYER2 to OtherPlayer(1). Until the toggle's alliance is
              // stored, the step returns false and is called again.
              const CKelmoraID chosen = diplomacy->ChosenPlayer();
              const CKelDiplomacy* relations = GetDiplomacy(map);
              const LRaceCategory* a = PlayerRace(map, chosen);
              const LRaceCategory* b = PlayerRace(map, diplomacy->OtherPlayer(0));
              const LRaceCategory* c = PlayerRace(map, diplomacy->OtherPlayer(1));
              if (!relations || !a || !b || !c || !relations->IsAlliance(*a, *b))
                return false;
              auto* bar =
                  dynamic_cast<CScrollBarInterf*>(diplomacy->GetDialog()->FindControl("SCRL_PLAYER2"));
              Expect(relations->GetCurrentRelation(*a, *b) == 100 &&
                         relations->GetPreviousRelation(*a, *b) == 100,
                     "an alliance did not set both relations to 100");
              // One step of the bar is worth 5 points of relation, so position 12 must be stored
              // as 60. Both the current and the previous relation have to hold it.
              Expect(bar && relations->GetCurrentRelation(*a, *c) == bar->GetPosition() * 5 &&
                         relations->GetPreviousRelation(*a, *c) == bar->GetPosition() * 5,
                     "the relation bar's position is not the stored relation");
              // The comparison above would also hold if the click had done nothing, since an
              // untouched bar agrees with its relation. This check proves that the click moved it.
              Expect(bar && bar->GetPosition() > relationBefore,
                     "a click on the relation bar beyond its thumb did not move it");
              if (!zvtest::SceneShotWhenShown(script, diplomacy, g_work, "diplomacy", g_failures))
                return false;
              // The alliance toggles are named, and the bars are the chosen
              // race's relations, named by its own name.
              zvtest::ExpectCaptions(diplomacy->GetDialog(),
                                     {{"TXT_CAP_ALLY1", "X120TA0087"},
                                      {"TXT_CAP_ALLY2", "X120TA0087"},
                                      {"TXT_CAP_ALLY3", "X120TA0087"}},
                                     g_failures);
              // The chosen race's own name must appear in the caption. A percent sign still in it
              // would mean that a placeholder of the text was never filled in, so that counts as a
              // failure too.
              const TRaceType* race = GetPlayerRaceType(FindObjectAs<CKelPlayer>(map, &chosen));
              const std::string caption = zvtest::BoxText(diplomacy->GetDialog(), "TXT_CAP_CHOSEN");
              Expect(race && race->GetName() && !caption.empty() &&
                         caption.find(race->GetName()) != std::string::npos &&
                         caption.find('%') == std::string::npos,
                     "the relations are not named by the chosen race: '" + caption + "'");
              return true;
            });
        zvtest::SceneAddStep(script, "OK closes the diplomacy dialog",
                             [&]
                             {
                               // The relations were already read from the map while the dialog was
                               // open, so this step checks nothing more than that Enter closes it.
                               if (script.IsStepStart())
                                 zvtest::ScenePress(SDLK_RETURN);
                               return host->GetDialog() == nullptr;
                             });

        // Objectives.
        zvtest::SceneAddStep(
            script, "the objectives dialog opens and Enter opens the category dialog",
            [&]
            {
              // Opened once and left open for the whole objectives part. The steps after this one
              // come back to the same dialog each time, until Esc closes it after the last
              // category.
              if (script.IsStepStart())
                objectives = dynamic_cast<terramaker::CObjectivesInterf*>(host->Open(
                    terramaker::MakeScenarioDialog(*host, terramaker::ScenarioDialog::Objectives)));
              if (objectives == nullptr || Top() != objectives || script.StepAge() < 400)
                return false;
              zvtest::ScenePress(SDLK_RETURN);
              return true;
            });
        zvtest::SceneAddStep(script, "the category dialog is cancelled",
                             [&]
                             {
                               auto* categories = TopAs<terramaker::CObjvSetInterf>();
                               if (categories == nullptr || script.StepAge() < 300)
                                 return false;
                               // Taken with the category dialog already open, right before the
                               // click on Cancel, so the comparison covers the cancel and nothing
                               // earlier.
                               before = zvtest::ScenarioBytes(map);
                               ClickControl(categories, "BTN_CANCEL");
                               return true;
                             });
        zvtest::SceneAddStep(script, "the cancelled category changed nothing",
                             [&]
                             {
                               if (Top() != objectives)
                                 return false;
                               Expect(zvtest::ScenarioBytes(map) == before,
                                      "a cancelled category changed the scenario");
                               return true;
                             });
        struct TargetCase
        {
          const char* shot;
          // The game data binds the constants after this list is made.
          const LObjectiveCategory* category;
        };
        static const TargetCase targets[] = {{"objective-ruin", &LObjectiveCategory::L_LOOT_RUIN},
                                             {"objective-stack", &LObjectiveCategory::L_DESTROY_STACK},
                                             {"objective-city", &LObjectiveCategory::L_OCCUPY_CITY}};
        // Each round adds five steps, two for the category and three for the target, which gives
        // fifteen. They run long after the loop has ended, so each captures its own copy of the
        // entry as t.
        for (const TargetCase& target : targets)
        {
          // Static because the steps outlive the loop's body, where an ordinary local would be
          // gone. The three rounds share this one variable, which works because a round sets it
          // before reading it and the rounds run one after another.
          static CKelmoraID chosen;
          // The written return type matters: without it the lambda would return a copy, and the
          // std::function, which gives back a reference, would refer to a temporary already
          // destroyed.
          AddCategorySteps(script, "the category of a target list is chosen", objectives,
                           [&, t = target]() -> const LObjectiveCategory& { return *t.category; });
          zvtest::SceneAddStep(script, "its second target is chosen in the list",
                               [&, t = target]
                               {
                                 auto* list = TopAs<terramaker::CObjListInterf>();
                                 if (list == nullptr || script.StepAge() < 400)
                                   return false;
                                 if (list->GetEntries().empty())
                                 {
                                   g_failures.push_back(std::string("no target listed for ") + t.shot);
                                   return true;
                                 }
                                 // The second row shows that a real choice was made and not just
                                 // the list's first line taken over. With three entries this is
                                 // row 1; with a single entry it falls back to row 0.
                                 const int row = list->GetEntries().size() > 1 ? 1 : 0;
                                 // The ID is kept rather than the row, because the later steps
                                 // compare it with the list's entries and with the objective
                                 // stored in the mission.
                                 chosen = list->GetEntries()[static_cast<std::size_t>(row)].id;
                                 zvtest::SceneKit::Click(
                                     zvtest::ListRowCentre(list->GetDialog(), "LBOX_OBJECT", row));
                                 return true;
                               });
          zvtest::SceneAddStep(
              script, "the target list shows it beside the minimap, the map centred on it",
              [&, t = target]
              {
                auto* list = TopAs<terramaker::CObjListInterf>();
                if (list == nullptr)
                  return false;
                // These checks run on the first call only, so a failure is recorded once, while
                // the picture below may need several calls of the step.
                if (script.IsStepStart())
                {
                  Expect(HasMinimap(list->GetDialog()),
                         std::string("the target list shows no minimap for ") + t.shot);
                  // Starts at a cell outside the map, so a view centre that was never filled in
                  // cannot match an entry. Without an engine the centring check passes, as there
                  // is no view to ask.
                  SIsoCell centre{-1, -1};
                  SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
                  if (engine)
                    engine->GetViewCenter(centre, nullptr, nullptr);
                  for (const terramaker::CObjListInterf::Entry& entry : list->GetEntries())
                    if (entry.id == chosen)
                      Expect(!engine || (centre.x == entry.cell.x && centre.y == entry.cell.y),
                             std::string("the map is not centred on the line chosen for ") + t.shot);
                }
                return zvtest::SceneShotWhenShown(script, Top(), g_work, t.shot, g_failures);
              });
          zvtest::SceneAddStep(script, "OK makes it the objective",
                               [&, t = target]
                               {
                                 if (script.IsStepStart())
                                 {
                                   // On the first call the target list is still on top, so Top()
                                   // names it. Later calls wait until the objectives dialog is in
                                   // front again before they read the mission.
                                   ClickControl(Top(), "BTN_OK");
                                   return false;
                                 }
                                 if (Top() != objectives)
                                   return false;
                                 const CKelMission* mission = Mission(map);
                                 // Both parts are compared: the category alone would also fit a
                                 // target of the same kind from another row. The objective's ID is
                                 // a pointer and is tested before it is read.
                                 Expect(mission && mission->GetCategory() == *t.category &&
                                            mission->GetObjectiveId() && *mission->GetObjectiveId() == chosen,
                                        std::string("the objective is not the target chosen for ") + t.shot);
                                 return true;
                               });
        }
        // This category leads to a dialog for a percentage instead of a list of targets, so its
        // steps stand apart from the loop above.
        AddCategorySteps(script, "the share of the land is chosen as the category", objectives,
                         [&]() -> const LObjectiveCategory&
                         { return LObjectiveCategory::L_TRANSFORM_TERRAIN; });
        zvtest::SceneAddStep(script, "a share is typed",
                             [&]
                             {
                               auto* share = TopAs<terramaker::CObjPercentInterf>();
                               if (share == nullptr || script.StepAge() < 400)
                                 return false;
                               // Three digits are typed on purpose. The next step waits for "40",
                               // so the field must drop the 5 as it comes in, and 40 is the
                               // quantity that OK must store.
                               zvtest::RetypeEdit(share->GetDialog(), "EDIT_PERCENTAGE", "405");
                               return true;
                             });
        zvtest::SceneAddStep(
            script, "the share field keeps two digits",
            [&]
            {
              auto* share = TopAs<terramaker::CObjPercentInterf>();
              if (share == nullptr || zvtest::EditText(share->GetDialog(), "EDIT_PERCENTAGE") != "40")
                return false;
              return zvtest::SceneShotWhenShown(script, share, g_work, "objective-share", g_failures);
            });
        zvtest::SceneAddStep(script, "OK stores the share",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 ClickControl(Top(), "BTN_OK");
                                 return false;
                               }
                               if (Top() != objectives)
                                 return false;
                               const CKelMission* mission = Mission(map);
                               Expect(mission &&
                                          mission->GetCategory() == LObjectiveCategory::L_TRANSFORM_TERRAIN &&
                                          mission->GetQuantity() == 40,
                                      "the objective is not to transform 40 per cent");
                               return true;
                             });
        AddCategorySteps(script, "a target list is cancelled", objectives,
                         [&]() -> const LObjectiveCategory& { return LObjectiveCategory::L_LOOT_RUIN; });
        zvtest::SceneAddStep(script, "a row is chosen and the list cancelled",
                             [&]
                             {
                               auto* list = TopAs<terramaker::CObjListInterf>();
                               // Once the clicks have begun the list may be closed by Cancel and
                               // the pointer null, so the conditions for starting no longer apply.
                               // The pointer is used only while the actions are being queued.
                               if (!g_hand.IsPlaying() && (list == nullptr || script.StepAge() < 400))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // Taken after the category dialog's OK and before the row is
                                     // clicked. The comparison in the next step therefore covers
                                     // the row and the cancel, not the choice of the category.
                                     before = zvtest::ScenarioBytes(map);
                                     g_hand.Row(list, "LBOX_OBJECT", 0);
                                     g_hand.Control(list, "BTN_CANCEL");
                                   });
                             });
        zvtest::SceneAddStep(script, "the cancelled list changed nothing",
                             [&]
                             {
                               if (Top() != objectives)
                                 return false;
                               Expect(zvtest::ScenarioBytes(map) == before,
                                      "a cancelled target list changed the scenario");
                               return true;
                             });
        // With this category no target dialog is handled: the next step simply waits for the
        // objectives dialog to be in front again.
        AddCategorySteps(script, "no objective is chosen", objectives,
                         [&]() -> const LObjectiveCategory& { return LObjectiveCategory::L_NIL; });
        zvtest::SceneAddStep(script, "the objectives dialog tells it",
                             [&]
                             {
                               if (Top() != objectives)
                                 return false;
                               const CKelMission* mission = Mission(map);
                               // A missing mission counts as a failure as well: the scenario must
                               // still have one, and its category must be L_NIL.
                               if (!mission || mission->GetCategory() != LObjectiveCategory::L_NIL)
                               {
                                 g_failures.push_back("no objective was not stored");
                                 return true;
                               }
                               return zvtest::SceneShotWhenShown(script, objectives, g_work, "objectives",
                                                                 g_failures);
                             });
        AddPressStep(script, "Esc closes the objectives dialog", SDLK_ESCAPE);
        zvtest::SceneAddStep(script, "the objectives dialog is closed",
                             [&] { return host->GetDialog() == nullptr; });

        // Hints.
        terramaker::CScenHintInterf* hints = nullptr;
        // The number of hints the scenario came with. With 3 at the start, 3 must remain after the
        // refused turn, 4 after the added hint and 3 again after the deletion.
        int hintCount = 0;
        zvtest::SceneAddStep(
            script, "the hint dialog opens its add-hint dialog",
            [&]
            {
              if (script.IsStepStart())
              {
                hints = dynamic_cast<terramaker::CScenHintInterf*>(
                    host->Open(terramaker::MakeScenarioDialog(*host, terramaker::ScenarioDialog::Hints)));
                // A scenario without a hint list counts as having no hints, so the later
                // comparisons still work from 0.
                hintCount = GetScenarioHintList(map) ? GetScenarioHintList(map)->GetCount() : 0;
              }
              if (hints == nullptr || Top() != hints || script.StepAge() < 400)
                return false;
              ClickControl(hints, "BTN_INS");
              return true;
            });
        zvtest::SceneAddStep(script, "turn 00 is typed and refused",
                             [&]
                             {
                               auto* add = TopAs<terramaker::CScenHintAddInterf>();
                               if (add == nullptr || script.StepAge() < 300)
                                 return false;
                               // Nothing is checked here, as OK needs time to act. The next step
                               // finds the same dialog still on top and then compares the number
                               // of hints.
                               return g_hand.Play(
                                   [&]
                                   {
                                     g_hand.Type(add, "EDIT_TURN", "00");
                                     g_hand.Type(add, "EDIT_HINT", "Watch the northern road");
                                     g_hand.Control(add, "BTN_OK");
                                   });
                             });
        zvtest::SceneAddStep(script, "turn 123 is typed",
                             [&]
                             {
                               auto* add = TopAs<terramaker::CScenHintAddInterf>();
                               // The longer wait gives the OK of the step before time to take
                               // effect. If turn 00 were accepted and the dialog closed, the
                               // pointer would be null and the script would stop here.
                               if (add == nullptr || script.StepAge() < 500)
                                 return false;
                               Expect(GetScenarioHintList(map)->GetCount() == hintCount,
                                      "a hint for turn 00 was added");
                               // Only the turn is typed again. The hint's text stays from the
                               // first attempt, and the turn must shrink from "123" to "12".
                               zvtest::RetypeEdit(add->GetDialog(), "EDIT_TURN", "123");
                               return true;
                             });
        zvtest::SceneAddStep(
            script, "the turn keeps two digits",
            [&]
            {
              auto* add = TopAs<terramaker::CScenHintAddInterf>();
              if (add == nullptr || zvtest::EditText(add->GetDialog(), "EDIT_TURN") != "12" ||
                  !zvtest::SceneShotWhenShown(script, add, g_work, "hint-add", g_failures))
                return false;
              zvtest::ExpectCaptions(add->GetDialog(),
                                     {{"TXT_CAP_TURN", "X006TA0066"}, {"TXT_CAP_HINT", "X120TA0083"}},
                                     g_failures);
              return true;
            });
        zvtest::SceneAddStep(
            script, "OK adds the hint",
            [&]
            {
              if (script.IsStepStart())
              {
                ClickControl(Top(), "BTN_OK");
                return false;
              }
              if (Top() != hints)
                return false;
              Expect(GetScenarioHintList(map)->GetCount() == hintCount + 1, "the hint was not added");
              // The new hint is taken to be the last line: with five hints the click goes to row
              // 4. The click selects it for the picture taken in the next step.
              const std::vector<CKelmoraID> all = hints->GetHints();
              zvtest::SceneKit::Click(
                  zvtest::ListRowCentre(hints->GetDialog(), "TLBOX_HINTS", static_cast<int>(all.size()) - 1));
              return true;
            });
        zvtest::SceneAddStep(script, "the hint list shows the new hint",
                             [&]
                             {
                               if (!zvtest::SceneShotWhenShown(script, hints, g_work, "hints", g_failures))
                                 return false;
                               zvtest::SceneKit::ExpectNoBlackBox(
                                   g_work, "hints", g_failures,
                                   hints->GetDialog()->FindControl("TLBOX_HINTS")->GetRect());
                               return true;
                             });
        zvtest::SceneAddStep(script, "a hint is chosen for deletion",
                             [&]
                             {
                               return g_hand.Play(
                                   [&]
                                   {
                                     // The first line is deleted, which need not be the hint added
                                     // before. The scene checks how many hints are left, not which
                                     // ones.
                                     g_hand.Row(hints, "TLBOX_HINTS", 0);
                                     g_hand.Control(hints, "BTN_DEL");
                                   });
                             });
        zvtest::SceneAddStep(script, "the question is answered yes",
                             [&]
                             {
                               // The question is recognised by the hint dialog no longer being on
                               // top. Enter is sent only after a wait, so that it reaches the
                               // question and not the dialog below it.
                               if (Top() == hints || script.StepAge() < 400)
                                 return false;
                               zvtest::ScenePress(SDLK_RETURN);
                               return true;
                             });
        // A wait that is also the check: if the number did not go back to its first value, the
        // step would never finish and its name would be reported.
        zvtest::SceneAddStep(script, "the hint is deleted",
                             [&]
                             { return Top() == hints && GetScenarioHintList(map)->GetCount() == hintCount; });
        AddPressStep(script, "Enter closes the hint dialog", SDLK_RETURN);
        zvtest::SceneAddStep(script, "the hint dialog is closed",
                             [&] { return host->GetDialog() == nullptr; });

        // Properties.
        terramaker::CScenPropInterf* properties = nullptr;
        int difficultyBefore = -1;
        zvtest::SceneAddStep(
            script, "the properties are typed",
            [&]
            {
              // Read before the dialog is opened, so that a difficulty changed merely by opening
              // the dialog or pressing OK is noticed at the end.
              if (script.IsStepStart())
                difficultyBefore = GetScenarioInfo(map)->GetScenarioDifficulty().GetId();
              if (script.IsStepStart())
                properties = dynamic_cast<terramaker::CScenPropInterf*>(host->Open(
                    terramaker::MakeScenarioDialog(*host, terramaker::ScenarioDialog::Properties)));
              if (properties == nullptr || Top() != properties || script.StepAge() < 400)
                return false;
              return g_hand.Play(
                  [&]
                  {
                    // Another sample's name, in other letters' case.
                    g_hand.Type(properties, "EDIT_SCEN_NAME", "EMBERFALL");
                    g_hand.Type(properties, "EDIT_DESCRIPTION", "The fork burns again.");
                    // Typed last, so the next step can wait for this field and know that the two
                    // before it are filled in. The text has 25 characters, of which the first 20,
                    // "Cartographers of the", are expected.
                    g_hand.Type(properties, "EDIT_DES_NAME", "Cartographers of the Fork");
                  });
            });
        zvtest::SceneAddStep(
            script, "the properties dialog shows them",
            [&]
            {
              if (zvtest::EditText(properties->GetDialog(), "EDIT_DES_NAME") != "Cartographers of the")
                return false;
              if (!zvtest::SceneShotWhenShown(script, properties, g_work, "properties", g_failures))
                return false;
              // The fields and limits are named, and the limits' numbers
              // read light on the dark field.
              zvtest::ExpectCaptions(properties->GetDialog(),
                                     {{"TXT_CAP_NAME", "X120TA0082"},
                                      {"TXT_CAP_DESCRIPTION", "X110TA0002"},
                                      {"TXT_CAP_AUTHOR", "X110TA0010"},
                                      {"TXT_CAP_SOURCE", "X110TA0011"},
                                      {"TXT_CAP_LEADER", "X120TA0040"},
                                      {"TXT_CAP_SPELL", "X120TA0041"},
                                      {"TXT_CAP_UNIT", "X120TA0042"}},
                                     g_failures);
              // The numbers are judged from the picture taken above, so this must follow it. Each
              // field needs at least 8 bright pixels inside its rectangle, and a missing control
              // is recorded with the same text.
              for (const char* spin : {"SPIN_LEADER", "SPIN_SPELL_MAX", "SPIN_UNIT_MAX"})
              {
                CInterface* control = properties->GetDialog()->FindControl(spin);
                if (control == nullptr ||
                    zvtest::CountBrightPixels(g_work + "/properties.bmp", control->GetRect(), 400) < 8)
                  g_failures.push_back(std::string(spin) + " shows no number that reads on its field");
              }
              return true;
            });
        // The lists would show two scenarios of one name: OK refuses it with
        // its reason in the editor's box, and the dialog stays.
        zvtest::SceneAddStep(
            script, "OK refuses another scenario's name",
            [&]
            {
              if (script.IsStepStart())
              {
                // The fields already hold the new texts at this point. The comparison therefore
                // also shows that typing alone does not write them to the scenario.
                before = zvtest::ScenarioBytes(map);
                ClickControl(properties, "BTN_OK");
                return false;
              }
              auto* box = TopAs<CKelmoraMsgBox>();
              if (box == nullptr || script.StepAge() < 300)
                return false;
              const std::string told = zvtest::BoxText(box->GetDialog(), "TXT_INFO");
              // The box must give the reason for this refusal, read from the interface texts by
              // its ID; any other message would mean that OK failed for another cause.
              Expect(told == InterfText(CKelmoraID("X001TA0018")),
                     "another scenario's name is refused with '" + told + "'");
              // The box lies on top, but the host must still hold the properties dialog beneath
              // it, because the following steps go on typing in that same dialog.
              Expect(host->GetDialog() == properties && zvtest::ScenarioBytes(map) == before,
                     "another scenario's name closed the dialog or changed the scenario");
              if (!zvtest::SceneShotWhenShown(script, box, g_work, "properties-name-taken", g_failures))
                return false;
              zvtest::ScenePress(SDLK_RETURN);
              return true;
            });
        zvtest::SceneAddStep(
            script, "the scenario's own new name is typed",
            [&]
            {
              // The box must have closed and the properties dialog be in front before typing
              // starts. Once it has started, the condition is skipped and Play is left to finish.
              if (!g_hand.IsPlaying() && (Top() != properties || script.StepAge() < 300))
                return false;
              // Only the name is replaced. The description and the creator typed before the
              // refusal must survive it, which the checks after OK confirm.
              return g_hand.Play([&] { g_hand.Type(properties, "EDIT_SCEN_NAME", "Ashen Fork Revisited"); });
            });
        zvtest::SceneAddStep(script, "OK stores the properties",
                             [&]
                             {
                               // Fetched from the map on each call, so the checks below read what
                               // the scenario holds after the dialog has closed.
                               const CScenarioInfo* info = GetScenarioInfo(map);
                               if (script.IsStepStart())
                               {
                                 ClickControl(properties, "BTN_OK");
                                 return false;
                               }
                               if (host->GetDialog() != nullptr)
                                 return false;
                               Expect(std::string(info->GetName()) == "Ashen Fork Revisited",
                                      "the scenario's name was not stored");
                               Expect(std::string(info->GetDescription()) == "The fork burns again.",
                                      "the scenario's description was not stored");
                               Expect(std::string(info->GetCreator()) == "Cartographers of the",
                                      "the creator is not its first 20 characters");
                               Expect(info->GetSourceM(), "the scenario is not marked as the editor's");
                               // No step touches the difficulty, so a different value here would
                               // come from the dialog writing back something of its own.
                               Expect(info->GetScenarioDifficulty().GetId() == difficultyBefore,
                                      "the properties changed the difficulty nobody chose");
                               // The scene never sets these limits, so their exact values are left
                               // open. They must lie between 1 and 5 for spells and between 2 and
                               // 4 for units.
                               Expect(info->GetMaxSpellLevel() >= 1 && info->GetMaxSpellLevel() <= 5 &&
                                          info->GetMaxUnitLevel() >= 2 && info->GetMaxUnitLevel() <= 4,
                                      "the limits lie outside their spins");
                               return true;
                             });
        zvtest::SceneAddStep(script, "the scene ends",
                             [&]
                             {
                               // The host is released while the shell is still running, before
                               // Quit asks it to stop. The step returns false on purpose: it never
                               // counts as done, so the script ends with this step's name, which
                               // marks a complete run.
                               host.reset();
                               CKelmora::GetInstance().Quit();
                               return false;
                             });
        gaveUp = script.Run(shell);
        // Stopping at the last step is the normal end, so its name is cleared. Any other name
        // stays and tells where the scene got stuck. The text must be the same as the last step's
        // name, or a good run would be reported as given up.
        if (gaveUp == "the scene ends")
          gaveUp.clear();
        return 0;
      },
      argv[1]);
  // Brings together the shell's code, the step where the script stopped, the recorded failures and
  // the list of expected pictures, and turns them into the program's exit code.
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "scenario-dialogs-");
}
