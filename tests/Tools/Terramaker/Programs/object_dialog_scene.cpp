// The editor's dialogs of cities, capitals, items and sites on a virtual X
// screen, as a person uses them: the game's shell starts up to its menus,
// the editor's dialog scripts are made current and the sample scenario
// "Ashen Fork" is opened as the editor opens it. Then, by synthetic input: a
// city's name (longer than its field), liberation text and picture, owner
// and size are changed; a capital's bank is typed and its owner's known
// spells edited; items are added to and deleted from a bag by category and
// the bag's picture chosen; an item is added to a stack's inventory; a
// merchant's, a mage tower's and a mercenary camp's title, picture and
// offer are edited. Run by run-on-xvfb.sh:
//   object_dialog_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "DialogSceneHost.h"
#include "DialogSceneSetup.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/CCaretManagement.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "Platform/Os/MessageBeep.h"
#include "Popups/DragDrop/Inventories/CItemCount.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "SceneGame.h"
#include "SceneInput.h"
#include "SceneKit.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/Fortifications/CCityInterf.h"
#include "Terramaker/Dialogs/Fortifications/CKnownSpellInterf.h"
#include "Terramaker/Dialogs/Items/CBagInterf.h"
#include "Terramaker/Dialogs/Items/CStackInventoryInterf.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Sites/CMageInterf.h"
#include "Terramaker/Dialogs/Sites/CMercInterf.h"
#include "Terramaker/Dialogs/Sites/CMerchantInterf.h"
#include "Terramaker/Dialogs/Units/CDDEmptyGroup.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Session/EditorSession.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Builds a script of polled steps and runs it inside the game's own loop, checking after each
// batch of input what the dialogs and the scenario map then hold. A step returns false to be
// called again and true to let the next one start, so waiting is done by returning rather than by
// blocking. Input goes through the shared g_hand, and dialog pointers, ids and counts taken before
// an edit travel between steps in variables captured by reference. Order matters: a dialog must be
// closed before the next is opened, and a baseline must be read before the input that changes it.
// Failed checks gather in g_failures while the run goes on, and SceneFinish receives them at the
// end with the name of a step that gave up.
std::string g_work;
std::vector<std::string> g_failures;
// The names match those the steps hand to SceneShotWhenShown and AddDescriptionSteps. The latter
// is given just the base name, such as "bag-described", while the list also holds
// "bag-described-first". A step that takes a new shot needs its name added here, because
// SceneFinish is given this list.
const std::vector<std::string> kShots = {"city-changed",
                                         "known-spells",
                                         "capital-bank",
                                         "bag",
                                         "stack-inventory",
                                         "merchant",
                                         "mage-tower",
                                         "merc-camp",
                                         "bag-described-first",
                                         "bag-described",
                                         "merchant-described-first",
                                         "merchant-described",
                                         "mage-described-first",
                                         "mage-described",
                                         "capital-enroll"};
// Longer than the liberation text's one-line field is wide.
const char* const kLongLiberation = "The bells of the bridge ring again, and the ferrymen sing on the water "
                                    "from the reeds to the mill at dusk.";
// 119 characters long, so it overruns the 100 that the merchant's description keeps; the cut falls
// right after the space that follows "came".
const char* const kLongDescription =
    "Sells blades and salves to any who pass the fork, asks no questions and keeps "
    "no ledger of who came by night or by day.";

// Records the failure and returns, so one broken check does not hide the later ones. A step that
// polls may call it again with the same text, since nothing here drops duplicates.
void Expect(bool holds, const std::string& what)
{
  if (!holds)
    g_failures.push_back(what);
}

// Asked anew at each poll, because a click or a key press changes which dialog is on top some time
// after it was sent.
CInterface* Top()
{
  return zvtest::SceneTop();
}

// Null both when nothing is on top and when the top dialog is of another type, so a step can poll
// this until the popup it expects has come.
template <class T> T* TopAs()
{
  return dynamic_cast<T*>(Top());
}

// Clicks the screen point at the control's centre, as a mouse would, instead of calling the
// control's handler. A null dialog, or one that is not a CPopupInterf, makes the cast null and
// nothing is clicked; the calling step then shows it by not getting what it waits for.
void ClickControl(CInterface* dialog, const char* name)
{
  if (auto* popup = dynamic_cast<CPopupInterf*>(dialog))
    zvtest::SceneKit::Click(zvtest::ControlCentre(popup->GetDialog(), name));
}

// One player of queued input for all steps. IsPlaying tells a step whether its own batch has
// already begun, so a batch must be played to its end before the next step starts another.
zvtest::SceneActions g_hand;

// -1 keeps a missing inventory apart from an empty one, whose count is 0.
int ItemCount(const CKelInventory* inventory)
{
  return inventory ? inventory->GetItemCount() : -1;
}

// Looks the site up by its id at each check instead of keeping a pointer, so the answer comes from
// what the map holds now, also after the dialog has closed.
template <class Site> const Site* FindSite(IKelmoraObjectMap* map, const CKelmoraID& id)
{
  return FindObjectAs<Site>(map, &id);
}

// Every piece the merchant holds, of all its lines.
// Where an item row of the cell's size draws over its ground: the row drawn
// on grounds of 0 and of 255, the pixels where the two agree.
RECT ItemRowDrawnArea(const CKelmoraID& type, int width, int height)
{
  // One packed copy of the pixels per ground, width bytes a row, so that both can be read with the
  // same index y * width + x.
  std::vector<std::uint8_t> grounds[2];
  for (int ground = 0; ground < 2; ++ground)
  {
    // A fresh surface for each ground, so nothing drawn in the first round can show up in the
    // second.
    CDisplayMemory display(width, height);
    {
      // The inner block ends this lock before DrawItemRow is given the same surface; the pixels
      // are locked again further down to be read back.
      CDisplayLock lock;
      // A failed lock gives an empty rectangle at the origin. Its left edge of 0 fails the
      // caller's margin test, so the failure is reported and not taken for a whole icon.
      if (!lock.Lock(&display))
        return RECT{0, 0, 0, 0};
      // Filled row by row, since rows lie GetPitch() bytes apart, which need not equal the width.
      for (int y = 0; y < height; ++y)
        std::fill_n(lock.GetPixels() + y * display.GetPitch(), width, ground == 0 ? 0 : 255);
    }
    terramaker::DrawItemRow(&display, type, 0, false);
    CDisplayLock lock;
    if (!lock.Lock(&display))
      return RECT{0, 0, 0, 0};
    // Copies the width bytes of each row and leaves out what the pitch adds, which is what makes
    // the packed index below right.
    for (int y = 0; y < height; ++y)
      grounds[ground].insert(grounds[ground].end(), lock.GetPixels() + y * display.GetPitch(),
                             lock.GetPixels() + y * display.GetPitch() + width);
  }
  // Starts inside out, so that the first drawn pixel sets all four sides through min and max. If
  // no pixel agrees it stays (width, height, 0, 0), whose negative height fails the caller's test
  // for half the cell.
  RECT drawn{width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (grounds[0][static_cast<std::size_t>(y * width + x)] ==
          grounds[1][static_cast<std::size_t>(y * width + x)])
      {
        // A pixel the row did not touch reads 0 on one ground and 255 on the other; one painted
        // with 40 reads 40 on both and counts as drawn.
        drawn.left = std::min<int>(drawn.left, x);
        drawn.top = std::min<int>(drawn.top, y);
        // The right and bottom sides lie one past the last drawn pixel, as in a RECT: drawn
        // columns 3 to 16 give left 3 and right 17, a width of 14.
        drawn.right = std::max<int>(drawn.right, x + 1);
        drawn.bottom = std::max<int>(drawn.bottom, y + 1);
      }
  return drawn;
}

// Whether the merchant's list shows the icon of its first item whole: drawn
// inside the cell's margins, and as large as the cell allows; what is
// drawn where, when not.
bool MerchantRowIconWhole(terramaker::CMerchantInterf& merchant, std::string& drawnText)
{
  auto* list = dynamic_cast<CListBoxInterf*>(merchant.GetDialog()->FindControl("MLBOX_GLOBAL"));
  // Without the list or a first item there is no icon to measure. drawnText is left as it was, so
  // the caller's message then ends without measurements.
  if (list == nullptr || merchant.GetGlobal().empty())
    return false;
  // Just the size of the cell is used. The row is drawn on a surface of its own starting at 0, 0,
  // so the cell's place on the screen does not matter.
  const RECT cell = list->GetItemRect(0);
  const int width = cell.right - cell.left;
  const int height = cell.bottom - cell.top;
  const RECT drawn = ItemRowDrawnArea(merchant.GetGlobal().front(), width, height);
  // Written whatever the outcome, so the caller can append it to its message without measuring
  // again.
  drawnText = std::to_string(width) + "x" + std::to_string(height) + " cell, drawn (" +
              std::to_string(drawn.left) + ", " + std::to_string(drawn.top) + ", " +
              std::to_string(drawn.right) + ", " + std::to_string(drawn.bottom) + ")";
  // A margin of 2 pixels on each side, and at least half the cell's height filled, so that a tiny
  // icon does not pass for a whole one. In a cell of 40x24 the drawing must lie within 2 to 38
  // across and 2 to 22 down, and be at least 12 high.
  return drawn.left >= 2 && drawn.top >= 2 && drawn.right <= width - 2 && drawn.bottom <= height - 2 &&
         drawn.bottom - drawn.top >= height / 2;
}

// Adds up the counts of the stock entries, because one entry can stand for several pieces: entries
// of 2 and 3 make 5 pieces, not 2. The site must not be null.
int MerchantPieces(const CKelSiteMerchant* site)
{
  int pieces = 0;
  for (const CKelSiteMerchant::StockEntry& entry : site->GetStock())
    pieces += entry.count;
  return pieces;
}

// The cast comes first because the scene search hands over objects of all kinds; one that is not a
// site yields null and the answer is false.
bool IsSite(IKelScenarioObject* object, const LSiteCategory& category)
{
  auto* site = dynamic_cast<CKelSite*>(object);
  return site && site->GetCategory() == category;
}

// Opens the object's dialog and waits until it is on top and settled.
template <class Dialog>
bool OpenDialog(zvtest::LoopScript& script, zvtest::DialogSceneHost& host, const CKelmoraID& id,
                Dialog*& dialog)
{
  // The dialog is made on the step's first call, and later calls of the same step just wait for
  // it. If the host opens a dialog of another type the cast leaves the pointer null, and the step
  // does not complete.
  if (script.IsStepStart())
    dialog = dynamic_cast<Dialog*>(host.Open(terramaker::MakeObjectDialog(host, id)));
  // Being on top is not enough: the step must also have reached an age of 400, so that input does
  // not meet a dialog that has only just appeared.
  return dialog != nullptr && Top() == dialog && script.StepAge() >= 400;
}

// OK closes the dialog the host shows.
bool CloseWithOk(zvtest::LoopScript& script, zvtest::DialogSceneHost& host, CInterface* dialog)
{
  // Clicks once, at the start of the step, then polls until the host has no dialog. Once this
  // returns true the caller's dialog pointer must not be used again, which is why the steps then
  // read the result from the map by id.
  if (script.IsStepStart())
  {
    ClickControl(dialog, "BTN_OK");
    return false;
  }
  return host.GetDialog() == nullptr;
}
}

int main(int argc, char** argv)
{
  // Both folders are required. A wrong call ends with 2, before the work folder is created or the
  // game started.
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: object_dialog_scene <EXE folder> <work folder>\n");
    return 2;
  }
  const std::string exe = argv[1];
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
  // Declared outside the function given to RunGame, so the scripts, the session and the ids last
  // until main returns. The host is the exception, as the last step releases it earlier. The map
  // is a plain pointer obtained from the session and is not owned here.
  std::unique_ptr<CAutoDialog> scripts;
  std::unique_ptr<terramaker::EditorSession> session;
  std::unique_ptr<zvtest::DialogSceneHost> host;
  CKelmoraScenarioMap* map = nullptr;
  CKelmoraID cityId, capitalId, bagId, stackId, merchantId, mageId, campId;
  std::string gaveUp;
  // RunGame is given the whole scene as a function and the EXE folder. Its result is kept apart
  // from the scene's own verdict, and SceneFinish gets both.
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // With the cursor hidden, it cannot cover part of a dialog in the shots. The test allows
        // for there being no cursor object.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The calls below just register steps; they run later, inside script.Run. The variables
        // between them are therefore set up before the first step starts, and they stay alive
        // while the steps use them because Run is called in this same function.
        zvtest::LoopScript script;
        zvtest::SceneAddMenusStep(script);
        zvtest::SceneAddStep(
            script, "the editor's scripts load and the sample scenario opens",
            [&]
            {
              scripts = zvtest::LoadEditorScripts(exe);
              session = zvtest::OpenSampleScenario(exe, "S204SC0000", "ashenfork");
              // Every later step needs the map and the host, so a failed load returns false and
              // does not let the script move on with a null map.
              if (!scripts || !session->HasScenario())
              {
                g_failures.push_back("no editor scripts or no scenario: " + session->GetError());
                return false;
              }
              map = session->GetScenarioMap();
              host = std::make_unique<zvtest::DialogSceneHost>(map);
              // Picks a city whose edits can be told from its old state. It has no owner, so a
              // valid owner afterwards must come from the spin button, and its size is below 5, so
              // one step up is expected to succeed: a city of size 4 becomes 5. It also has no
              // stack of its own.
              cityId =
                  zvtest::FindSceneObject(map,
                                          [](IKelScenarioObject* object)
                                          {
                                            auto* city = dynamic_cast<CKelVillage*>(object);
                                            return city &&
                                                   !(city->GetStackId() && city->GetStackId()->IsValid()) &&
                                                   !(city->GetOwnerId() && city->GetOwnerId()->IsValid()) &&
                                                   city->GetVillageSize() < 5;
                                          });
              capitalId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                                  { return dynamic_cast<CCapital*>(object) != nullptr; });
              bagId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                              { return dynamic_cast<CKelBag*>(object) != nullptr; });
              stackId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                                { return dynamic_cast<CKelStack*>(object) != nullptr; });
              merchantId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                                   { return IsSite(object, LSiteCategory::L_MERCHANT); });
              mageId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                               { return IsSite(object, LSiteCategory::L_MAGE_TOWER); });
              campId = zvtest::FindSceneObject(map, [](IKelScenarioObject* object)
                                               { return IsSite(object, LSiteCategory::L_MERCENARIES); });
              const bool all = cityId.IsValid() && capitalId.IsValid() && bagId.IsValid() &&
                               stackId.IsValid() && merchantId.IsValid() && mageId.IsValid() &&
                               campId.IsValid();
              // An id that was not found stays invalid. Stopping here gives one clear message
              // instead of a later step opening a dialog for an object that does not exist.
              Expect(all, "the sample lacks an object the scene edits");
              return all;
            });

        // A city.
        terramaker::CCityInterf* city = nullptr;
        std::string picture;
        int tier = 0;
        zvtest::SceneAddStep(script,
                             "the city's name, liberation text and picture, owner and size are changed",
                             [&]
                             {
                               // OpenDialog is asked just until the batch begins. After that the
                               // hand is playing and the test is skipped, so a change of the top
                               // dialog in mid-batch cannot hold up the input.
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, cityId, city))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // The picture and size are noted here, ahead of the queued
                                     // input, as the later checks compare against them. Read after
                                     // the input they would already hold the new values.
                                     const CKelVillage* village = city->FindCity();
                                     // A std::string must not be built from a null pointer, so a
                                     // city without a picture name counts as the empty string.
                                     picture = village->GetLibImage() ? village->GetLibImage() : "";
                                     tier = village->GetVillageSize();
                                     // 25 characters for a field that keeps 20, so what remains is
                                     // "Stonebridge of Hollo".
                                     g_hand.Type(city, "EDIT_CITY_NAME", "Stonebridge of Hollowmere");
                                     // Typed after the name, because the next step expects this
                                     // field to hold the focus with the caret at its end. Another
                                     // text typed later in this batch would move the focus away.
                                     g_hand.Type(city, "EDIT_TEXT_GOOD", kLongLiberation);
                                     g_hand.Control(city, "BTN_IMG_DOWN");
                                     g_hand.SpinUp(city, "SPIN_OWNER");
                                     g_hand.SpinUp(city, "SPIN_CURRENT");
                                   });
                             });
        zvtest::SceneAddStep(
            script, "the city dialog shows the changes",
            [&]
            {
              const CKelVillage* village = city->FindCity();
              // The name is read from the edit box and the size from the city itself. The size
              // spin is the last input of the batch, so a changed size means that the earlier
              // input has been dealt with too.
              if (zvtest::EditText(city->GetDialog(), "EDIT_CITY_NAME") != "Stonebridge of Hollo" ||
                  village->GetVillageSize() == tier)
                return false;
              const auto* shown =
                  dynamic_cast<CPictureInterf*>(city->GetDialog()->FindControl("IMG_LIBERATION"));
              // The liberation picture is the symbol of its name, as the
              // game shows it, never the interface's stand-in box.
              Expect(shown != nullptr && !zvtest::IsStandIn(shown->GetImage()),
                     "the city's liberation picture is not shown");
              // The long text keeps to its field's line: the part that ends
              // at the caret, after the last character typed.
              auto* text = dynamic_cast<CEditBoxInterf*>(city->GetDialog()->FindControl("EDIT_TEXT_GOOD"));
              const std::string full = kLongLiberation;
              const std::string part = text && text->GetShownText() ? text->GetShownText() : "";
              // The shown part must be a true tail of the text: "to the mill at dusk." passes,
              // while the whole text, an empty string or the beginning of the text fails. A single
              // caret line shows that the text was not wrapped.
              Expect(text && text->HasFocus() && text->GetCaret().GetLines().size() == 1 && !part.empty() &&
                         part.size() < full.size() && full.ends_with(part),
                     "the long liberation text does not keep to one line ending at the caret: '" + part +
                         "'");
              // Returns false until the shot is taken, which makes the step run again from its
              // top. Checks placed before this line may therefore run several times, and those
              // after it once.
              if (!zvtest::SceneShotWhenShown(script, city, g_work, "city-changed", g_failures))
                return false;
              // Pairs a caption control with the id of the text expected in it. Mismatches are
              // added to g_failures and do not stop the step.
              zvtest::ExpectCaptions(city->GetDialog(),
                                     {{"TXT_CAP_NAME", "X120TA0065"},
                                      {"TXT_CAP_TEXT", "X120TA0066"},
                                      {"TXT_CAP_PICTURE", "X120TA0090"},
                                      {"TXT_CAP_OWNER", "X120TA0067"},
                                      {"TXT_CAP_SIZE", "X120TA0068"}},
                                     g_failures);
              return true;
            });
        zvtest::SceneAddStep(
            script, "OK stores the city's name, text and picture",
            [&]
            {
              // The dialog is gone from here on, so the checks that follow look the city up in the
              // map and do not touch the city pointer of the dialog.
              if (!CloseWithOk(script, *host, city))
                return false;
              const CKelVillage* village = FindObjectAs<CKelVillage>(map, &cityId);
              Expect(std::string(village->GetName()) == "Stonebridge of Hollo",
                     "the city's name is not its first 20 characters");
              // The field shows just the tail of the text, but the whole of it has to be stored.
              Expect(village->GetLibText() && std::string(village->GetLibText()) == kLongLiberation,
                     "the liberation text was not stored");
              Expect(village->GetLibImage() && picture != village->GetLibImage(),
                     "the liberation picture was not changed");
              Expect(village->GetOwnerId() && village->GetOwnerId()->IsValid(), "the city has no owner");
              // One click on the size spin must count exactly once, so a city of size 2 must now
              // be of size 3.
              Expect(village->GetVillageSize() == tier + 1, "the city did not grow by one");
              return true;
            });

        // A capital.
        terramaker::CCapitalInterf* capital = nullptr;
        std::size_t known = 0;
        zvtest::SceneAddStep(script, "the capital's bank is typed and its known spells opened",
                             [&]
                             {
                               // The guard matters here: the last click of the batch opens the
                               // spells dialog over this one, after which OpenDialog would answer
                               // false, as the capital is no longer on top.
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, capitalId, capital))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // Five digits go into a field that keeps four, so 1234 is
                                     // expected in the bank. The 77 below fits and must arrive
                                     // unchanged.
                                     g_hand.Type(capital, "EDIT_GOLD", "12345");
                                     g_hand.Type(capital, "EDIT_RED", "77");
                                     // Has to come last, because the dialog it opens lies over the
                                     // fields typed into above.
                                     g_hand.Control(capital, "BTN_KSPELL");
                                   });
                             });
        terramaker::CKnownSpellInterf* spells = nullptr;
        zvtest::SceneAddStep(script, "a spell of the first level is learnt",
                             [&]
                             {
                               // Found again at each poll until the popup is on top. The pointer
                               // is then kept for the next steps, which end with this dialog's OK.
                               spells = TopAs<terramaker::CKnownSpellInterf>();
                               if (spells == nullptr || script.StepAge() < 400)
                                 return false;
                               if (spells->GetAvailable().empty())
                               {
                                 g_failures.push_back("the lord may cast no spell of the first level");
                                 return true;
                               }
                               return g_hand.Play(
                                   [&]
                                   {
                                     // Counted before the spell is added, so that the later steps
                                     // can expect exactly one more.
                                     known = spells->GetKnown().size();
                                     g_hand.Row(spells, "LBOX_UNKNOWN", 0);
                                     g_hand.Control(spells, "BTN_ADD");
                                   });
                             });
        // Holds an earlier value of a running count. A step notes the count and a later one waits
        // for it to change, which shows that a refused click was really handled. The mage tower's
        // steps use the same variable.
        std::uint32_t beeps = 0;
        zvtest::SceneAddStep(script, "the same spell again beeps and changes nothing",
                             [&]
                             {
                               // The count of beeps is noted on the first call, before the second
                               // click on the button. The step then waits for the first spell to
                               // arrive, since clicking earlier could not test a spell that is
                               // already known.
                               if (script.IsStepStart())
                               {
                                 beeps = GetMessageBeepCount();
                                 return false;
                               }
                               if (spells->GetKnown().size() != known + 1)
                                 return false;
                               // No row is chosen again, so this relies on the list still having
                               // the same spell selected.
                               ClickControl(spells, "BTN_ADD");
                               return true;
                             });
        zvtest::SceneAddStep(
            script, "the known spells show it",
            [&]
            {
              // The beep is awaited first. Without it, an unchanged number of spells could just
              // mean that the click had not been dealt with yet.
              if (GetMessageBeepCount() == beeps)
                return false;
              Expect(spells->GetKnown().size() == known + 1, "a known spell was learnt twice");
              return zvtest::SceneShotWhenShown(script, spells, g_work, "known-spells", g_failures);
            });
        zvtest::SceneAddStep(
            script, "OK goes back to the capital dialog",
            [&]
            {
              if (script.IsStepStart())
              {
                ClickControl(spells, "BTN_OK");
                return false;
              }
              // The spells dialog closes some time after the click, so the capital being on top
              // again is the sign to go on and take its shot.
              if (Top() != capital)
                return false;
              if (!zvtest::SceneShotWhenShown(script, capital, g_work, "capital-bank", g_failures))
                return false;
              zvtest::ExpectCaptions(capital->GetDialog(),
                                     {{"TXT_CAP_PLAYER", "X120TA0060"},
                                      {"TXT_CAP_CITY", "X120TA0061"},
                                      {"TXT_CAP_RACE", "X120TA0062"},
                                      {"TXT_CAP_ATTITUDE", "X120TA0063"},
                                      {"TXT_CAP_LORD", "X120TA0064"},
                                      {"TXT_CAP_GOLD", "X002TA0007"},
                                      {"TXT_CAP_RED", "X002TA0003"},
                                      {"TXT_CAP_YELLOW", "X002TA0005"},
                                      {"TXT_CAP_ORANGE", "X002TA0006"},
                                      {"TXT_CAP_WHITE", "X002TA0004"}},
                                     g_failures);
              return true;
            });
        zvtest::SceneAddStep(
            script, "OK stores the bank of four digits a field",
            [&]
            {
              if (!CloseWithOk(script, *host, capital))
                return false;
              const CCapital* kept = FindObjectAs<CCapital>(map, &capitalId);
              // The bank belongs to the player who owns the capital, so it is reached through the
              // capital's owner id.
              const CKelPlayer* owner = FindObjectAs<CKelPlayer>(map, kept->GetOwnerId());
              // "12345" was cut to its first four digits and "77" was kept whole, so the first two
              // amounts must read 1234 and 77.
              Expect(owner && owner->GetBank().Get(0) == 1234 && owner->GetBank().Get(1) == 77,
                     "the bank is not G1234 R0077");
              // The known spells are an object of their own, found through an id the player holds.
              // Without an owner the lookup is skipped and the next check fails cleanly.
              const CPlayerKnownSpells* set =
                  owner ? FindObjectAs<CPlayerKnownSpells>(map, owner->GetKnownSpellsId()) : nullptr;
              Expect(set && set->Size() >= known + 1, "the learnt spell was not kept");
              return true;
            });

        // A bag.
        terramaker::CBagInterf* bag = nullptr;
        int bagItems = 0;
        std::string bagPicture;
        zvtest::SceneAddStep(script, "two pieces of armour and a potion go into the bag",
                             [&]
                             {
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, bagId, bag))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // The old count and picture are read ahead of the input. The
                                     // following steps express their expectations relative to
                                     // them, so the scene does not depend on what the sample's bag
                                     // contains.
                                     bagItems = ItemCount(bag->GetInventory());
                                     bagPicture = bag->FindBag()->GetImage();
                                     g_hand.Radio(bag, "RAD_TYPE", 0);
                                     g_hand.Row(bag, "MLBOX_GLOBAL", 0);
                                     g_hand.Control(bag, "BTN_ADD");
                                     g_hand.Control(bag, "BTN_ADD");
                                     // A new category changes the list of item types, so a row has
                                     // to be chosen again before the next add.
                                     g_hand.Radio(bag, "RAD_TYPE", 2);
                                     g_hand.Row(bag, "MLBOX_GLOBAL", 0);
                                     g_hand.Control(bag, "BTN_ADD");
                                   });
                             });
        zvtest::SceneAddStep(script, "one piece is deleted again and the picture changed",
                             [&]
                             {
                               // Waits for all three adds, two of one type and one of another: a
                               // bag of 4 must reach 7 before anything is deleted. Once the batch
                               // is playing the count falls again, so the test is then skipped.
                               if (!g_hand.IsPlaying() && ItemCount(bag->GetInventory()) != bagItems + 3)
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // Takes the first row if the bag started out empty and the
                                     // second otherwise. Which type is deleted is not checked,
                                     // just that one piece goes.
                                     g_hand.Row(bag, "MLBOX_BAG", bagItems == 0 ? 0 : 1);
                                     g_hand.Control(bag, "BTN_DELETE");
                                     g_hand.Control(bag, "BTN_UP");
                                   });
                             });
        zvtest::SceneAddStep(script, "the bag shows its items",
                             [&]
                             {
                               // Three in and one out leave two more than at first: 4 became 7 and
                               // is now 6. Count and picture are read from the live objects while
                               // the dialog is still open, before OK.
                               if (ItemCount(bag->GetInventory()) != bagItems + 2 ||
                                   bagPicture == bag->FindBag()->GetImage())
                                 return false;
                               return zvtest::SceneShotWhenShown(script, bag, g_work, "bag", g_failures);
                             });
        // The dialog is handed over as a function because bag is still null while the steps are
        // being registered; it gets its value when the bag's first step runs. The second function
        // gives the text expected for a row, and its at() throws on a row outside the list.
        zvtest::AddDescriptionSteps(
            script, [&] { return bag; },
            {"MLBOX_GLOBAL", "TXT_DESCRIPTION_GLOBAL", 0, 1,
             [&](int row) { return terramaker::ItemTypeDescription(bag->GetShownTypes().at(row)); }},
            "bag-described", g_work, g_failures);
        zvtest::SceneAddStep(script, "OK closes the bag", [&] { return CloseWithOk(script, *host, bag); });

        // A stack's inventory.
        terramaker::CStackInterf* stack = nullptr;
        int stackItems = 0;
        zvtest::SceneAddStep(script, "the stack's inventory popup opens",
                             [&]
                             {
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, stackId, stack))
                                 return false;
                               // The count is read before the popup opens. This step then returns
                               // true straight after its click, so the button is pressed once and
                               // the next step does the waiting.
                               stackItems = ItemCount(stack->FindStack()->GetInventory());
                               ClickControl(stack, "BTN_INVENTORY");
                               return true;
                             });
        zvtest::SceneAddStep(script, "a banner is added to the stack",
                             [&]
                             {
                               // The popup is looked up afresh at each poll instead of being kept,
                               // as it does not exist when the step begins.
                               auto* inventory = TopAs<terramaker::CStackInventoryInterf>();
                               if (inventory == nullptr || script.StepAge() < 400)
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     g_hand.Radio(inventory, "RAD_TYPE", 1);
                                     g_hand.Row(inventory, "MLBOX_GLOBAL", 0);
                                     g_hand.Control(inventory, "BTN_ADD");
                                   });
                             });
        zvtest::SceneAddStep(script, "the inventory popup shows it",
                             [&]
                             {
                               // Reads the stack's own inventory through the dialog beneath the
                               // popup, so the new item must have reached the stack before the
                               // popup's OK.
                               if (ItemCount(stack->FindStack()->GetInventory()) != stackItems + 1)
                                 return false;
                               return zvtest::SceneShotWhenShown(script, Top(), g_work, "stack-inventory",
                                                                 g_failures);
                             });
        zvtest::SceneAddStep(script, "OK goes back to the stack dialog, and its OK closes it",
                             [&]
                             {
                               // Two dialogs are closed in turn. The popup gets its click at the
                               // start of the step; the stack dialog gets its own when it is on
                               // top again and the step is 400 old. Returning true at once keeps
                               // the second click from being repeated.
                               if (script.IsStepStart())
                               {
                                 ClickControl(Top(), "BTN_OK");
                                 return false;
                               }
                               if (Top() != stack || script.StepAge() < 400)
                                 return false;
                               ClickControl(stack, "BTN_OK");
                               return true;
                             });
        zvtest::SceneAddStep(script, "the stack keeps the banner",
                             [&]
                             {
                               // Waits for the click made at the end of the step before. The check
                               // then goes through the map, since the stack dialog no longer
                               // exists.
                               if (host->GetDialog() != nullptr)
                                 return false;
                               const CKelStack* kept = FindObjectAs<CKelStack>(map, &stackId);
                               Expect(kept && ItemCount(kept->GetInventory()) == stackItems + 1,
                                      "the stack lost its new banner");
                               return true;
                             });

        // A merchant.
        terramaker::CMerchantInterf* merchant = nullptr;
        int lines = 0;
        zvtest::SceneAddStep(script, "the merchant's title, description, picture and goods are changed",
                             [&]
                             {
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, merchantId, merchant))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // Holds a number of pieces, not of stock entries, so that two
                                     // pieces of one type raise it by two even if they share an
                                     // entry.
                                     lines = MerchantPieces(FindSite<CKelSiteMerchant>(map, merchantId));
                                     g_hand.Type(merchant, "EDIT_TITLE", "The Crooked Scale of Ashen Fork");
                                     g_hand.Type(merchant, "EDIT_DESCRIPTION", kLongDescription);
                                     g_hand.Control(merchant, "BTN_IMG_DOWN");
                                     g_hand.Radio(merchant, "RAD_TYPE", 0);
                                     g_hand.Row(merchant, "MLBOX_GLOBAL", 0);
                                     g_hand.Control(merchant, "BTN_ADD");
                                     g_hand.Control(merchant, "BTN_ADD");
                                     // Adds two pieces that must be accepted and then tries one of
                                     // a category that must be refused.
                                     g_hand.Radio(merchant, "RAD_TYPE", 4);
                                     g_hand.Row(merchant, "MLBOX_GLOBAL", 0);
                                     g_hand.Control(merchant, "BTN_ADD");
                                   });
                             });
        zvtest::SceneAddStep(
            script, "the merchant sells two of the armour and no valuable",
            [&]
            {
              const auto* site = FindSite<CKelSiteMerchant>(map, merchantId);
              // Two more pieces and not three: a merchant with 7 must show 9, and with an accepted
              // valuable the count would be 10 and the step would not complete. The age of 600
              // leaves time for that last add to take effect, were it accepted.
              if (MerchantPieces(site) != lines + 2 || script.StepAge() < 600)
                return false;
              if (!zvtest::SceneShotWhenShown(script, merchant, g_work, "merchant", g_failures))
                return false;
              zvtest::ExpectCaptions(merchant->GetDialog(), zvtest::SiteTextCaptions(), g_failures);
              // The site's picture shows whole: the tent with its barrel and
              // chest below it.
              Expect(zvtest::PictureWhole(merchant->GetDialog(), "IMG_PICTURE"),
                     "the merchant's picture is cut in its box");
              // An item's icon shows whole in its cell, shrunk inside the
              // frame of a selected row.
              std::string drawn;
              // The measured rectangle goes into the message, so a failure shows by how much the
              // icon missed the margins.
              Expect(MerchantRowIconWhole(*merchant, drawn),
                     "the merchant's list cuts its items' icons: " + drawn);
              return true;
            });
        // As with the bag, the dialog is passed as a function because merchant is null at this
        // point. The expected text comes from the types the dialog lists, at the row being tested.
        zvtest::AddDescriptionSteps(
            script, [&] { return merchant; },
            {"MLBOX_GLOBAL", "ITEM_DESCRIPTION", 0, 1,
             [&](int row) { return terramaker::ItemTypeDescription(merchant->GetGlobal().at(row)); }},
            "merchant-described", g_work, g_failures);
        zvtest::SceneAddStep(script, "OK stores the merchant's texts within their fields",
                             [&]
                             {
                               if (!CloseWithOk(script, *host, merchant))
                                 return false;
                               const auto* site = FindSite<CKelSiteMerchant>(map, merchantId);
                               // The typed title is 31 characters long, and its first 20 end with
                               // the word "of".
                               Expect(std::string(site->GetTitle()) == "The Crooked Scale of",
                                      "the merchant's title is not its first 20 characters");
                               // This string constructor takes the first 100 characters, so the
                               // expected text ends in the space after "came".
                               Expect(std::string(site->GetDescription()) ==
                                          std::string(kLongDescription, 100),
                                      "the merchant's description is not its first 100 characters");
                               // Counted once more after OK, so a piece that was added only when
                               // the dialog stored its changes would be noticed.
                               Expect(MerchantPieces(site) == lines + 2, "a valuable was sold");
                               return true;
                             });

        // A mage tower.
        terramaker::CMageInterf* mage = nullptr;
        // Used for the tower's spells first and then for the camp's units. Each opening step sets
        // it again before its own input.
        std::size_t offered = 0;
        zvtest::SceneAddStep(script, "the mage tower's title, picture and spells are changed",
                             [&]
                             {
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, mageId, mage))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     offered = FindSite<CKelSiteMage>(map, mageId)->GetSpells().size();
                                     // Noted before the input, because the second add below is
                                     // meant to be refused with a beep, and the next step waits
                                     // for the count to move.
                                     beeps = GetMessageBeepCount();
                                     g_hand.Type(mage, "EDIT_TITLE", "Tower of Grey Ash");
                                     g_hand.Control(mage, "BTN_IMG_UP");
                                     g_hand.Radio(mage, "RAD_LEVEL", 1);
                                     g_hand.Row(mage, "MLBOX_GLOBAL", 0);
                                     g_hand.Control(mage, "BTN_ADD");
                                     g_hand.Control(mage, "BTN_ADD");
                                   });
                             });
        zvtest::SceneAddStep(
            script, "the tower offers the spell once and beeped at the second",
            [&]
            {
              // The beep belongs to the second add, so by then the first has been handled as well.
              // The number of spells must have risen by one and not two, for example from 5 to 6.
              if (GetMessageBeepCount() == beeps)
                return false;
              Expect(FindSite<CKelSiteMage>(map, mageId)->GetSpells().size() == offered + 1,
                     "the tower does not offer the new spell once");
              if (!zvtest::SceneShotWhenShown(script, mage, g_work, "mage-tower", g_failures))
                return false;
              zvtest::ExpectCaptions(mage->GetDialog(), zvtest::SiteTextCaptions(), g_failures);
              Expect(zvtest::PictureWhole(mage->GetDialog(), "IMG_PICTURE"),
                     "the tower's picture is cut in its box");
              return true;
            });
        // The right button on a row of either list asks for the spell's page
        // in the layout of spells.
        const struct
        {
          const char* list;
          const char* name;
        } pageRows[] = {{"MLBOX_CHOICE", "the right button on an offered spell asks for its page"},
                        {"MLBOX_GLOBAL", "the right button on a spell that may be added asks for its page"}};
        // Registers one step per list. The row is copied into the step because the loop has moved
        // on long before the step runs; the other names are captured by reference.
        for (const auto& row : pageRows)
          zvtest::SceneAddStep(script, row.name,
                               [&, row]
                               {
                                 if (script.IsStepStart())
                                 {
                                   // Clears the page left by an earlier request. Otherwise the
                                   // second round could be satisfied by the first one's page.
                                   host->ForgetPage();
                                   const POINT at = zvtest::ListRowCentre(mage->GetDialog(), row.list, 0);
                                   // The pointer is moved onto the row before the button goes down
                                   // and up, all at the same point. The last argument of the two
                                   // button events selects the right button.
                                   zvtest::PushMouseMove(at.x, at.y);
                                   zvtest::PushMouseButton(true, at.x, at.y, true);
                                   zvtest::PushMouseButton(false, at.x, at.y, true);
                                 }
                                 if (!host->GetPage().IsValid() || script.StepAge() < 200)
                                   return false;
                                 const CKelSiteMage* tower = FindSite<CKelSiteMage>(map, mageId);
                                 // Inside this step the name means "the list of offered spells"
                                 // and hides the count declared outside.
                                 const bool offered = std::string(row.list) == "MLBOX_CHOICE";
                                 // Each of the two checks passes by itself when the other list is
                                 // being tested, so exactly one of them bears on a round. The
                                 // click went to row 0, hence the comparison with the front of
                                 // that list's spells.
                                 Expect(!offered || host->GetPage() == tower->GetSpells().front(),
                                        "the page is not the offered spell's");
                                 Expect(offered || host->GetPage() == mage->GetGlobal().front(),
                                        "the page is not the listed spell's");
                                 Expect(host->GetPageLayout() == 1,
                                        "a spell's page is not laid out as a spell's");
                                 return true;
                               });
        // The function for the expected text is left empty here, so unlike the bag and the
        // merchant no description is supplied to compare with.
        zvtest::AddDescriptionSteps(
            script, [&] { return mage; }, {"MLBOX_GLOBAL", "ITEM_DESCRIPTION", 0, 1, {}}, "mage-described",
            g_work, g_failures);
        zvtest::SceneAddStep(script, "OK stores the tower's title",
                             [&]
                             {
                               if (!CloseWithOk(script, *host, mage))
                                 return false;
                               // 17 characters fit into the 20 a title keeps, so this one must
                               // come back unshortened.
                               Expect(std::string(FindSite<CKelSiteMage>(map, mageId)->GetTitle()) ==
                                          "Tower of Grey Ash",
                                      "the tower's title was not stored");
                               return true;
                             });

        // A mercenary camp.
        terramaker::CMercInterf* camp = nullptr;
        zvtest::SceneAddStep(script, "the camp's title, picture and units are changed",
                             [&]
                             {
                               if (!g_hand.IsPlaying() && !OpenDialog(script, *host, campId, camp))
                                 return false;
                               return g_hand.Play(
                                   [&]
                                   {
                                     // Takes over the variable from the tower's steps; from here
                                     // it counts the camp's units.
                                     offered = FindSite<CKelSiteMercs>(map, campId)->GetUnits().size();
                                     g_hand.Type(camp, "EDIT_TITLE", "Sellswords' Rest");
                                     g_hand.Control(camp, "BTN_IMG_DOWN");
                                     g_hand.Radio(camp, "RAD_RACE", 1);
                                     g_hand.Row(camp, "LBOX_GLOBAL", 0);
                                     g_hand.Control(camp, "BTN_ADD");
                                   });
                             });
        zvtest::SceneAddStep(script, "the camp offers one unit more",
                             [&]
                             {
                               // The unit is the last input of the batch, so when the count has
                               // risen by one the title and picture have been dealt with as well,
                               // and the shot shows all of them.
                               if (FindSite<CKelSiteMercs>(map, campId)->GetUnits().size() != offered + 1)
                                 return false;
                               if (!zvtest::SceneShotWhenShown(script, camp, g_work, "merc-camp", g_failures))
                                 return false;
                               zvtest::ExpectCaptions(camp->GetDialog(), zvtest::SiteTextCaptions(),
                                                      g_failures);
                               Expect(zvtest::PictureWhole(camp->GetDialog(), "IMG_PICTURE"),
                                      "the camp's picture is cut in its box");
                               return true;
                             });
        zvtest::SceneAddStep(script, "OK stores the camp's title",
                             [&]
                             {
                               if (!CloseWithOk(script, *host, camp))
                                 return false;
                               Expect(std::string(FindSite<CKelSiteMercs>(map, campId)->GetTitle()) ==
                                          "Sellswords' Rest",
                                      "the camp's title was not stored");
                               return true;
                             });
        // The capital's own enrol list: with its lord's stack gone (as the
        // erase tool takes it), the reinforcement dialog opened from the
        // capital dialog offers a new stack the leaders the capital names.
        terramaker::CReinforcementInterf* reinforcement = nullptr;
        // Set once the enrol list has been compared, so that a step polled several times makes the
        // comparison a single time.
        bool enrolChecked = false;
        zvtest::SceneAddStep(
            script, "the capital without a stack opens its reinforcement dialog",
            [&]
            {
              if (script.IsStepStart())
              {
                const CCapital* kept = FindObjectAs<CCapital>(map, &capitalId);
                // The erasing must precede the opening below, so that the dialog meets a capital
                // without a stack. If the capital has none to begin with, nothing needs erasing.
                if (kept && kept->GetStackId() && kept->GetStackId()->IsValid())
                  Expect(ApplyEraseStack(*kept->GetStackId(), map, 1), "the capital's stack was not erased");
                // The earlier capital dialog was closed long ago, so the pointer is given a new
                // dialog before any step uses it again.
                capital = dynamic_cast<terramaker::CCapitalInterf*>(
                    host->Open(terramaker::MakeObjectDialog(*host, capitalId)));
                return false;
              }
              reinforcement = TopAs<terramaker::CReinforcementInterf>();
              if (reinforcement == nullptr)
              {
                // Clicks again after each 1500 until the reinforcement dialog appears, but just
                // while the capital dialog is on top, so a late repeat does not go to another
                // dialog.
                if (capital && Top() == capital && script.StepAge() > 400 && script.Every(1500))
                  ClickControl(capital, "BTN_REINF");
                return false;
              }
              // Completing on a non-null slot lets the next step use the slot without testing it.
              return reinforcement->GetEmptySlot() != nullptr;
            });
        zvtest::SceneAddStep(
            script, "the empty stack place lists the leaders the capital dialog names",
            [&]
            {
              if (script.IsStepStart())
              {
                // The place is clicked by its rectangle because it is reached as a slot of the
                // dialog and not as a named control.
                zvtest::SceneKit::Click(zvtest::SceneCentre(reinforcement->GetEmptySlot()->GetSlotRect()));
                return false;
              }
              auto* enroll = TopAs<terramaker::CEnrollUnitInterf>();
              if (enroll == nullptr || script.StepAge() < 300)
                return false;
              // The exchange returns the old value and sets the flag in one go: the first poll
              // that gets here compares, and later polls waiting for the shot skip it.
              if (!std::exchange(enrolChecked, true))
              {
                std::vector<CKelmoraID> named;
                // Asks the capital dialog itself for its units, so the expected list follows the
                // scenario's data and is not written down here.
                capital->ListEnrollUnits(named, 1);
                const std::vector<CKelmoraID>& shown = enroll->GetShownTypes();
                // The order may differ but the entries and their number must agree: A, B matches
                // B, A, while A, A does not match A, B. Emptiness is refused separately, because
                // two empty lists would count as equal.
                Expect(!shown.empty() &&
                           std::is_permutation(shown.begin(), shown.end(), named.begin(), named.end()),
                       "the enrol list is not the capital's leaders");
              }
              return zvtest::SceneShotWhenShown(script, enroll, g_work, "capital-enroll", g_failures);
            });
        zvtest::SceneAddStep(script, "Esc closes the list, and OK the reinforcement and capital dialogs",
                             [&]
                             {
                               if (script.IsStepStart())
                               {
                                 zvtest::ScenePress(SDLK_ESCAPE);
                                 return false;
                               }
                               if (TopAs<terramaker::CEnrollUnitInterf>() != nullptr)
                                 return false;
                               // This is the way the step ends: no dialog left on the host. It is
                               // tested before the click below, so nothing is clicked when all are
                               // closed.
                               if (host->GetDialog() == nullptr)
                                 return true;
                               // Presses OK on whichever dialog is on top, again after each 1500.
                               // The first click closes the reinforcement dialog and a later one
                               // the capital's, without a step for each.
                               if (script.StepAge() > 300 && script.Every(1500))
                                 ClickControl(Top(), "BTN_OK");
                               return false;
                             });
        zvtest::SceneAddStep(script, "the scene ends",
                             [&]
                             {
                               // The host is released while the game is still running, and Quit
                               // follows. Left to main's end, it would outlive the shell it was
                               // shown in.
                               host.reset();
                               CKelmora::GetInstance().Quit();
                               // Does not report itself as done: the loop ends through Quit, so
                               // Run returns with this step still open.
                               return false;
                             });
        gaveUp = script.Run(shell);
        // The last step stays open by design, so its name coming back means a full run and is
        // cleared. The text must match the name given to that step above; if just one of them is
        // changed, a good run is reported as having given up.
        if (gaveUp == "the scene ends")
          gaveUp.clear();
        // The failures do not show in this value. They reach the final result through g_failures
        // and gaveUp.
        return 0;
      },
      argv[1]);
  // Brings together the game's exit code, the step that gave up (empty after a full run), the
  // failed checks and the shots expected in the work folder, and its result is the program's exit
  // code.
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "object-dialogs-");
}
