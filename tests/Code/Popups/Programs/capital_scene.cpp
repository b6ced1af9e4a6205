// The capital as a player uses it, on a virtual X screen: a single-play game
// of the sample skirmish, the capitals' pictures, clips and sounds of the
// installation opened by the game at start-up. The code word of riches
// fills the bank; the capital button shows the race's capital with its
// walls, banners and the buildings it owns; its Units button opens the
// capital's units, where leaders are hired, and Esc closes them; research without a magic building is
// refused with its box; the building screen shows its branches, the magic
// building of the "other" branch is chosen, ordered (question, yes) and
// appears in the capital; the pointer over it shows its panel; the research
// book lists the spells, a second spell's details show as soon as it is
// selected, that one is researched (question, yes) and shows as
// known; the key "5" turns to a page the lord may not research, whose
// button stays closed; Esc closes the book and leaves the capital. On the
// map, two clicks on the player's village (given to the player in the
// scenario the scene writes) open the village's screen; growth asks and,
// answered yes, shows the bigger town; a second growth in the turn is
// refused with its box.
// Each picture is saved and compared with a screenshot. Run by
// run-on-xvfb.sh:
//   capital_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/TBuildingType.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/City/CapitalLayerData.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "LoopScript.h"
#include "Popups/Buildings/BranchLayouts.h"
#include "Popups/Buildings/CBuildStructBranch.h"
#include "Popups/Buildings/CBuildStructInterf.h"
#include "Popups/Fortifications/CCapitalInterf.h"
#include "Popups/Fortifications/CCityInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Research/CSpellResInterf.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "SceneKit.h"
#include "SkirmishStart.h"
#include "Strategic/City/CCityDisplay.h"
#include "Strategic/City/CityLoaders.h"
#include "Strategic/Tasks/CTaskSelectCity.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Counted from 0, so this is the fourth toggle of the building screen. The same number names the
// branch's dialog when the magic building is looked up.
constexpr int kOtherBranch = 3;
// The branch of the buildings that enrol the race's own soldier: the
// humans' first is the Wing Roost, whose Wingrider is a large unit.
constexpr int kSpecialBranch = 4;

// The sample skirmish with the empty village nearest the humans' capital
// given to the humans and their capital without buildings, written to the
// file; that village.
std::optional<CKelmoraID> WriteScenarioWithOwnVillage(const std::string& file)
{
  const std::string sample = zvtest::CSkirmishStart::SampleFile();
  CKelmoraID scenarioId = CKelmoraID::Invalid();
  CSaveDescriptionBlock block;
  // The header must be read first: it gives the scenario id that the map is made with and the
  // stream is opened with. The block is kept and written out again with the changed map.
  if (!ReadSaveFileHeader(sample.c_str(), &scenarioId, block.Data()))
    return std::nullopt;
  auto map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
  {
    // The inner block closes the reading stream before the map is changed and written.
    CKelStreamEnvFile in(sample.c_str(), &scenarioId);
    if (!map->Stream(&in))
      return std::nullopt;
  }
  const CCapital* capital = FindRaceCapital(LRaceCategory::L_HUMAN, map.get());
  const CFortificationList* forts = GetFortificationList(map.get());
  // The owner's id and the list of fortifications are both needed below; the capital alone would
  // not tell whom to give the village to.
  if (capital == nullptr || capital->GetOwnerId() == nullptr || forts == nullptr)
    return std::nullopt;
  const CKelmoraID human = *capital->GetOwnerId();
  const MapPosition home = GetFortificationCorner(*capital->GetId(), map.get());
  std::optional<CKelmoraID> nearest;
  int best = 0;
  for (auto it = forts->Begin(); it != forts->End(); ++it)
  {
    const CKelmoraID id = *it;
    const auto* village = FindObjectAs<CKelVillage>(map.get(), &id);
    // The list holds every kind of fortification, so the cast leaves out the capitals and anything
    // else that is not a village. A village with a stack on it is passed over as well.
    if (village == nullptr || village->GetStackId() != nullptr)
      continue;
    const MapPosition at = GetFortificationCorner(id, map.get());
    // Distance is counted along the two axes and added: from a home at (10, 10), a village at (13,
    // 6) is 3 + 4 = 7 away.
    const int distance = std::abs(at.x - home.x) + std::abs(at.y - home.y);
    // The first village is taken whatever best holds. After that only a strictly smaller distance
    // wins, so of two equally near villages the earlier in the list stays.
    if (!nearest || distance < best)
    {
      nearest = id;
      best = distance;
    }
  }
  if (!nearest || !ApplyChangeVillageOwner(*nearest, &human, map.get(), CScenarioVisitor::kChange))
    return std::nullopt;
  // The sample's lords begin with their magic building; here the player
  // builds it, so the capital starts with none.
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map.get(), &human);
  if (player == nullptr || player->GetBuildingsId() == nullptr)
    return std::nullopt;
  // The empty set of buildings carries the id of the old one, so the player's reference to its
  // buildings still leads to it after the replacement.
  auto none = std::make_unique<CPlayerBuildings>(player->GetBuildingsId());
  // InitNew ties the set to its owner and comes first; release gives the object up to the map only
  // if that worked, otherwise the unique_ptr still frees it.
  if (!none->InitNew(human) || !map->ReplaceObject(none.release()))
    return std::nullopt;
  CKelStreamEnvFile out(file.c_str(), map->GetScenarioId(), static_cast<const void*>(block.Data()));
  if (!map->Stream(&out))
    return std::nullopt;
  return nearest;
}

// A screen point inside the cell, or none when it is not in the view.
std::optional<POINT> ScreenPointOfCell(const MapPosition& cell)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  POINT corner{};
  // CellToScreen also reports whether the cell can be placed on the screen at all; without that
  // there is nothing to scan.
  if (!engine || !engine->CellToScreen(SIsoCell{cell.x, cell.y}, corner))
    return std::nullopt;
  // The point given for the cell need not itself belong to the cell, since the cells of an
  // isometric map are slanted. So a box of 56 x 28 from that point is tried, every 4 pixels across
  // and every 2 down, and the first point that the engine maps back to the same cell is taken.
  for (int dy = 0; dy < 28; dy += 2)
    for (int dx = 0; dx < 56; dx += 4)
    {
      const POINT p{corner.x + dx, corner.y + dy};
      SIsoCell at;
      if (engine->ScreenToCell(at, p) && at.x == cell.x && at.y == cell.y)
        return p;
    }
  return std::nullopt;
}

// The running game and what the steps hand on to one another. Its lookups keep no pointers: each
// call goes from the harness to the phase and its current screen again, because screens come and
// go between two passes of a step. A lookup gives null while another kind of screen is current,
// and the steps use that as their sign to wait.
struct SCapitalGame
{
  // Empty until the skirmish step makes it and again after End; Phase tests for that, and the
  // other lookups go through Phase.
  std::unique_ptr<zvtest::CSkirmishStart> harness;
  int magic = 0; // the number of the magic building in the race's "other" branch
  // Measured within the capital's picture, not on the screen; MagicOnScreen adds the picture's
  // corner.
  POINT magicCentre{0, 0};
  // The spell selected when the research button was clicked; the next step waits until the player
  // knows it. It stays empty when no row was selected, and that step then does not end.
  std::optional<CKelmoraID> researched;
  CKelmoraID village;
  // The size before the growth, against which the grown village is measured.
  int villageSize = 0;
  // This flag and the next make the two timed actions of the village step happen once each;
  // IsStepStart cannot do that, as both come later than the step's first pass.
  bool centred = false;
  bool clicked = false;

  CPhaseGame* Phase() const { return harness ? dynamic_cast<CPhaseGame*>(harness->GetGamePhase()) : nullptr; }
  CStratInterf* Map() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  CCapitalInterf* Capital() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CCapitalInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  CCityInterf* City() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CCityInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  const CKelVillage* Village() const
  {
    // Looked up by id in the client's current map each time, so that a village changed by the
    // server is read as it is now.
    return Phase() != nullptr ? FindObjectAs<CKelVillage>(Phase()->GetObjectMap(), &village) : nullptr;
  }
  // Clicks the village on the map.
  bool ClickVillage() const
  {
    // The gate's corner belongs to the stack inside; the village's first
    // cell is the village itself.
    const CKelVillage* own = Village();
    // No click is sent when the village is unknown or none of its cell's points can be found in
    // the view; the caller learns that from the result.
    const std::optional<POINT> at = own != nullptr ? ScreenPointOfCell(*own->GetPosition()) : std::nullopt;
    if (at)
      zvtest::SceneKit::Click(*at);
    return at.has_value();
  }
  // The screen opened over the capital by the task on top of the capital's task manager. The task
  // must be of the exact template for this screen class, so another popup on top gives null, as
  // does any current screen other than the capital.
  template <class Screen> Screen* Popup() const
  {
    CCapitalInterf* capital = Capital();
    auto* task =
        capital != nullptr
            ? dynamic_cast<CTaskOpenInterf<Screen, CPhaseGame>*>(capital->GetTaskManager()->PeekTask())
            : nullptr;
    return task != nullptr ? task->GetScreen() : nullptr;
  }
  // The screen on top of the interfaces when it is of the class.
  template <class Screen> static Screen* Top()
  {
    const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
    return interfaces ? dynamic_cast<Screen*>(interfaces->GetTopInterface()) : nullptr;
  }
  static CKelmoraMsgBox* TopBox()
  {
    const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
    return interfaces ? dynamic_cast<CKelmoraMsgBox*>(interfaces->GetTopInterface()) : nullptr;
  }
  const CKelPlayer* Player() const
  {
    CPhaseGame* phase = Phase();
    // The id is that of the phase's own player, so the bank, buildings and spells read through
    // this are those of the side the scene plays.
    return phase != nullptr ? FindObjectAs<CKelPlayer>(phase->GetObjectMap(), phase->GetPlayerId()) : nullptr;
  }
  bool Playing() const
  {
    CStratInterf* map = Map();
    // A map that is found proves that there is a phase, so Phase is used without a test of its
    // own. The map must also be unlocked: having the turn is not enough for the player to act on
    // it.
    return map != nullptr && Phase()->IsMyTurn() && !map->IsMapLocked();
  }
  bool Owns(int number) const
  {
    // Buildings are kept under ids while the scene and the panels use numbers, hence the
    // conversion below. Without a player or a list of buildings the answer is false, the same as
    // for a building not owned.
    const CPlayerBuildings* buildings =
        Player() != nullptr ? GetPlayerBuildings(Phase()->GetObjectMap(), *Player()->GetId()) : nullptr;
    return buildings != nullptr && buildings->Contains(BuildingNumberToId(number));
  }
  // Reads the client's copy, so it turns true only when the result of the research has reached the
  // client. It needs a running phase.
  bool Knows(const CKelmoraID& spell) const
  {
    const CPlayerKnownSpells* spells = GetPlayerKnownSpells(Player(), Phase()->GetObjectMap());
    return spells != nullptr && spells->Contains(spell);
  }
  // Sends the words as a chat line from the player to the player's own race alone; the code word
  // of riches travels this way. The result tells only that the line was sent, so the caller must
  // watch the bank for its effect.
  bool Say(const char* words) const
  {
    const CKelPlayer* player = Player();
    if (player == nullptr || player->GetRaceCategory() == nullptr)
      return false;
    ky_vector<LRaceCategory> recipients;
    recipients.push_back(*player->GetRaceCategory());
    CKelChatMsg line(recipients, *player->GetRaceCategory(), 0, words, player->GetName());
    return Phase()->SendToServer(line);
  }
  // The magic building of the race's "other" branch and the centre of its
  // picture in the capital, on the screen.
  bool FindMagicBuilding()
  {
    const CKelPlayer* player = Player();
    const LRaceCategory* race = player != nullptr ? player->GetRaceCategory() : nullptr;
    const BranchLayout* layout =
        race != nullptr ? FindBranchLayout(GetBranchDialogName(GetBranchRaceLetter(*race), kOtherBranch))
                        : nullptr;
    // A layout is found only when the race is known, so race may be used freely below this test.
    if (layout == nullptr)
      return false;
    for (const auto& row : layout->cells)
      for (const auto cell : row)
      {
        // Cells that are not above 0 name no building and are passed over before the lookup.
        const TBuildingType* type = cell > 0 ? FindBuildingType(BuildingNumberToId(cell)) : nullptr;
        if (type != nullptr && type->GetCategory() == LBuildingCategory::L_MAGIC)
          magic = cell;
      }
    const CapitalLayerGroup* group =
        CapitalLayerData::Get()->FindGroup(race->GetId(), BuildingNumberToId(magic));
    // A magic of 0 means that the branch had no such building. The picture is needed too, since
    // later steps point at it.
    if (magic == 0 || group == nullptr || group->GetLayers().empty())
      return false;
    const CapitalLayer& layer = *group->GetLayers().front();
    // The middle of the two corners of the first layer: corners at (100, 40) and (160, 120) give
    // (130, 80).
    magicCentre = POINT{(layer.point1.x + layer.point2.x) / 2, (layer.point1.y + layer.point2.y) / 2};
    return true;
  }
  POINT MagicOnScreen() const
  {
    // Falls back to an empty area away from the capital, so the result is a screen point only
    // while the capital is shown.
    const RECT area = Capital() != nullptr ? Capital()->GetPictureArea() : RECT{0, 0, 0, 0};
    return POINT{area.left + magicCentre.x, area.top + magicCentre.y};
  }
  void End()
  {
    // The open popup is closed while the capital can still be reached, since the way to it leads
    // through the harness released next. A second call finds no harness, therefore no capital, and
    // does nothing.
    if (CCapitalInterf* capital = Capital())
      capital->GetTaskManager()->SetTask(nullptr);
    harness.reset();
  }
};

// A missing dialog or button counts as closed, like a disabled one.
bool ButtonOpen(CDialogInterf* dialog, const char* name)
{
  auto* button = dialog != nullptr ? dynamic_cast<CButtonInterf*>(dialog->FindControl(name)) : nullptr;
  return button != nullptr && button->GetState() != IS_DISABLED;
}

void MoveTo(const POINT& at)
{
  zvtest::PushMouseMove(at.x, at.y);
}

// A picture stands in the middle of the map's area, the leather around it
// even on every side, and smaller than the area.
bool InMiddle(const RECT& area, const RECT& picture)
{
  // One pixel of difference is allowed, because an odd remainder cannot be halved: a picture of 50
  // in an area of 101 leaves 25 and 26.
  const auto even = [](int first, int second) { return std::abs(first - second) <= 1; };
  return picture.right - picture.left < area.right - area.left &&
         even(picture.left - area.left, area.right - picture.right) &&
         even(picture.top - area.top, area.bottom - picture.bottom);
}

// The capital's picture has its own size and stands in the middle.
bool PictureInMiddle(const CCapitalInterf& capital)
{
  const RECT& picture = capital.GetPictureArea();
  const SIZE size = capital.GetCityDisplay()->GetPictureSize();
  // The width above 0 rules out a display without a picture. The area must then match the
  // picture's own size exactly, so a stretched or cut picture fails before its place is tested.
  return size.cx > 0 && picture.right - picture.left == size.cx && picture.bottom - picture.top == size.cy &&
         InMiddle(capital.GetIsoArea(), picture);
}

// Whether every building cell of the panel that shows a picture shows it
// whole.
bool PanelCellsWhole(CDialogInterf* panel, std::string& cut)
{
  // The cells are named after building numbers, so a panel has gaps: numbers without a control or
  // without an image are passed over. The first cut picture ends the search and its name goes to
  // the caller; otherwise cut is left as it was.
  for (int n = 1; n < 100; ++n)
  {
    const std::string name = "IMG_" + std::to_string(n);
    auto* cell = FindControlAs<CPictureInterf>(panel, name.c_str());
    if (cell != nullptr && cell->GetImage() != nullptr &&
        !zvtest::SceneKit::ShowsWholePicture(panel, name.c_str()))
    {
      cut = name;
      return false;
    }
  }
  return true;
}

// The building screen's texts about the unit of an upgrade building: the
// second count is a part of the first ("Of them, ..."), and the words beside
// the portrait say what it shows rather than wait for a value.
bool UnitTextsSayWhatTheyMean(CDialogInterf* dialog)
{
  const auto text = [dialog](const char* name)
  {
    auto* box = FindControlAs<CTextBoxInterf>(dialog, name);
    // A missing box reads as empty text, which fails the test below like a box that is really
    // empty.
    return std::string(box != nullptr ? box->GetText() : "");
  };
  const std::string counts = text("TXT_UPGRADE_INFO");
  const std::string beside = text("TXT_UNIT_INFO");
  const std::size_t line = counts.find('\n');
  // The words must stand right after the first line break; 8 is the length of "Of them,". For
  // example, a first count, a line break and "Of them, 2" passes, while a single line does not.
  // The emptiness of the second text is tested before its last character is read.
  return line != std::string::npos && counts.compare(line + 1, 8, "Of them,") == 0 && !beside.empty() &&
         beside.back() != ':';
}

// The research book's texts about the selected spell.
constexpr const char* kResearchDetails[] = {"TXT_SPELL_INFO_2", "TXT_SPELL_STATS", "TXT_COST"};

// The pixels of the control's rectangle as the display's picture holds
// them now.
std::vector<std::uint8_t> PictureOf(CDialogInterf* dialog, const char* name)
{
  std::vector<std::uint8_t> pixels;
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  // The pixels come from a copy of the display, so nothing is drawn or changed by looking. The
  // lock is declared after the snapshot and is therefore destroyed before it.
  std::unique_ptr<IDisplay> snapshot(display ? display->CreateSnapshot() : nullptr);
  CDisplayLock lock;
  if (control == nullptr || !snapshot || !lock.Lock(snapshot.get()))
    return pixels;
  const RECT& area = control->GetRect();
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      pixels.push_back(lock.GetPixels()[y * snapshot->GetPitch() + x]);
  return pixels;
}

// The spell of the research book's selected row.
std::optional<CKelmoraID> SelectedResearch(CSpellResInterf& book)
{
  auto* list = FindControlAs<CListBoxInterf>(book.GetDialog(), "LBOX_SPELL_LIST");
  // The list gives only a row; the spell behind it is found in the book's current page at the same
  // index. A missing list counts as -1, and a row outside the page gives no spell.
  const int row = list != nullptr ? list->GetSelectedIndex() : -1;
  const auto& page = book.GetPages()[static_cast<std::size_t>(book.GetCurrentPage())];
  if (row < 0 || static_cast<std::size_t>(row) >= page.size())
    return std::nullopt;
  return page[static_cast<std::size_t>(row)];
}
}

int main(int argc, char** argv)
{
  namespace fs = std::filesystem;
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: capital_scene <EXE folder> <work folder>\n");
    return 2;
  }
  zvtest::SceneKit kit(argv[2]);
  const std::string saves = kit.Work() + "/saves";
  // Saves of an earlier run are removed, so that the scene does not start with them in its folder.
  fs::remove_all(saves);
  fs::create_directories(saves);
  // As the game does: the strategic screens are installed before it starts,
  // so that the start-up opens the capitals' pictures.
  InstallScreens({ScreenKind::kStrategic});
  std::string gaveUp;
  // Declared outside the shell's function because the steps keep references to it for the whole
  // run.
  SCapitalGame game;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The screens opened in the course of play are installed here, before the first step runs
        // and so before any of them is asked for.
        InstallScreens({ScreenKind::kCapital, ScreenKind::kCity, ScreenKind::kVillageOnMap,
                        ScreenKind::kManageStack, ScreenKind::kExchange, ScreenKind::kCityStack,
                        ScreenKind::kPickUpDrop, ScreenKind::kOpenBag});
        CKelmora& application = CKelmora::GetInstance();
        // The last step quits from code, and no step after it could answer a question.
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        // The game is set up only once the menus exist, since the next step works on the
        // application as the menus leave it.
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        // Many steps have this form. The first pass acts once; later passes return false until the
        // expected state is there, everything drawn is presented and the step has reached some
        // age. The picture is taken last, and a Shoot that returns false makes the step come round
        // again.
        script.Add("the skirmish shows its map on the player's turn",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       application.SetGameKind(true, false);
                       const std::string scenario = kit.Work() + "/scenario/capital.sg";
                       fs::create_directories(kit.Work() + "/scenario");
                       // The changed scenario must be on the disk before the harness is made,
                       // because the harness is given its path to start from.
                       const std::optional<CKelmoraID> village = WriteScenarioWithOwnVillage(scenario);
                       if (!village)
                         kit.Fail("the scenario with the player's village was not written");
                       else
                         game.village = *village;
                       // The harness gets its phase from the application's own maker, so the
                       // screens are those the real game would show.
                       game.harness = std::make_unique<zvtest::CSkirmishStart>(
                           saves,
                           [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); },
                           scenario);
                       if (!game.harness->Start(false))
                         kit.Fail("the skirmish did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     return game.Playing() && zvtest::SceneKit::Presented() && script.StepAge() > 300;
                   });
        script.Add("the capital's pictures are made and the code word fills the bank",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       // The strategic screens were installed before RunGame, so the loaders must
                       // exist by now without any help from the scene.
                       if (CityLoaders::Get() == nullptr)
                         kit.Fail("the game did not open the capitals' pictures at start-up");
                       // Can be done only now: the branch is chosen by the player's race, and the
                       // player is known once the game has begun. The number found here is used by
                       // the steps of the building screen and the capital.
                       if (!game.FindMagicBuilding())
                         kit.Fail("no magic building in the race's other branch");
                       if (!game.Say("TOSSCOINSUP"))
                         kit.Fail("the code word was not sent");
                     }
                     // A full bank holds as much of every kind.
                     const CKelPlayer* player = game.Player();
                     // Gold above 0 would be true of an ordinary bank as well. Kind 4 holding
                     // exactly as much as kind 0 shows that the code word has taken effect and has
                     // reached the client.
                     return player != nullptr && player->GetBank().Get(0) > 0 &&
                            player->GetBank().Get(4) == player->GetBank().Get(0) && game.Playing();
                   });
        script.Add("the capital button shows the capital, its walls and banners",
                   [&]
                   {
                     // The map can be used without a test, because the step before ended only when
                     // Playing found it.
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(game.Map()->GetScreenDialog(), "BTN_CAPITAL"));
                     CCapitalInterf* capital = game.Capital();
                     // The age asked for here is the longest in the scene; the capital is drawn in
                     // many layers, with its walls and banners.
                     if (capital == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 1500)
                       return false;
                     // Without this check the later wait for ownership would prove nothing, as a
                     // building owned from the start would satisfy it at once.
                     if (game.Owns(game.magic))
                       kit.Fail("the magic building stands before it is built");
                     if (!PictureInMiddle(*capital))
                       kit.Fail("the capital's picture does not stand in the middle of its frame");
                     if (!kit.Shoot("capital"))
                       return false;
                     // Comes after Shoot, because it examines the picture saved under this name.
                     kit.ExpectNoBlackBox("capital");
                     return true;
                   });
        script.Add("the Units button opens the capital's units, where leaders are hired",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(game.Capital()->GetScreenDialog(), "BTN_UNITS"));
                     // The units' screen is sought on top of all interfaces with Top, not among
                     // the capital's popups.
                     return game.Top<CCityStackInterf>() != nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 800 && kit.Shoot("capital-units");
                   });
        script.Add("Esc closes the units' screen",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     // Both parts matter: the units' screen must be gone and the capital still
                     // current, so one Esc has closed one screen and not two.
                     return game.Top<CCityStackInterf>() == nullptr && game.Capital() != nullptr &&
                            zvtest::SceneKit::Presented() && script.StepAge() > 300;
                   });
        script.Add("research without a magic building shows its box",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(game.Capital()->GetScreenDialog(),
                                                                          "BTN_RESEARCH_SPELL"));
                     // The refusal is the capital's own message box, so it is waited for there and
                     // not in a popup.
                     if (game.Capital()->GetMessageBox() == nullptr || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 300)
                       return false;
                     // The click must lead to the box instead of the book; both at once would mean
                     // that the lack of a magic building did not stop the book.
                     if (game.Popup<CSpellResInterf>() != nullptr)
                       kit.Fail("the research book opened without a magic building");
                     return kit.Shoot("research-without-magic");
                   });
        script.Add("Enter closes the box",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     // The box must be gone before the next step clicks a button of the capital
                     // beneath it.
                     return game.Capital()->GetMessageBox() == nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300;
                   });
        script.Add(
            "the building screen shows its first branch",
            [&]
            {
              if (script.IsStepStart())
                zvtest::SceneKit::Click(
                    zvtest::SceneKit::CentreOf(game.Capital()->GetScreenDialog(), "BTN_BUILD_STRUCTURE"));
              auto* screen = game.Popup<CBuildStructInterf>();
              if (screen == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() <= 800 ||
                  !kit.Shoot("build-screen"))
                return false;
              // The texts belong to the unit of the building that the screen selects by itself, so
              // they are read before another branch is chosen.
              if (!UnitTextsSayWhatTheyMean(screen->GetDialog()))
                kit.Fail("the unit's texts of the building screen read as labels without their values");
              return true;
            });
        script.Add(
            "the special branch shows the Wing Roost's buildings and its Wingrider whole",
            [&]
            {
              // The popup is fetched again at each pass and may be null for a while; the step then
              // simply waits.
              CBuildStructInterf* screen = game.Popup<CBuildStructInterf>();
              if (screen == nullptr)
                return false;
              if (script.IsStepStart())
              {
                CInterface* radio = screen->GetDialog()->FindControl("RAD_BUILDING_TYPE");
                const RECT r = radio != nullptr ? radio->GetRect() : RECT{0, 0, 0, 0};
                // The toggles are 24 wide with gaps of 4, so they start 28 apart and 12 is the
                // middle of one. For branch 4 the click falls at 12 + 4 * 28 = 124 from the
                // group's left edge, in the fifth toggle.
                zvtest::SceneKit::Click(POINT{r.left + 12 + kSpecialBranch * 28, (r.top + r.bottom) / 2});
              }
              CBuildStructBranch* branch = screen->GetBranch();
              // A branch object alone is not enough, since the one shown before would do as well;
              // the screen must also have noted the special branch as its last.
              if (branch == nullptr || CBuildStructInterf::GetLastBranch() != kSpecialBranch ||
                  !zvtest::SceneKit::Presented() || script.StepAge() < 500 || !kit.Shoot("build-wing-roost"))
                return false;
              auto* face = FindControlAs<CPictureInterf>(screen->GetDialog(), "IMG_FACE");
              // A height above 100 tells the large portrait from a small one. Whether the box cuts
              // it is asked only when it is large, so one fault gives one message.
              if (face == nullptr || face->GetImage() == nullptr || face->GetImage()->GetHeight() <= 100)
                kit.Fail("the Wing Roost shows no large portrait of its Wingrider");
              else if (!zvtest::SceneKit::ShowsWholePicture(screen->GetDialog(), "IMG_FACE"))
                kit.Fail("the Wingrider's portrait is cut by its box");
              std::string cut;
              // The panel is tested on this branch, after its picture is saved; a cell that is cut
              // is named in the failure.
              if (!PanelCellsWhole(branch->GetPanelDialog(), cut))
                kit.Fail("the building picture " + cut + " is cut by its box");
              return true;
            });
        script.Add(
            "the other branch shows",
            [&]
            {
              CBuildStructInterf* screen = game.Popup<CBuildStructInterf>();
              if (screen == nullptr)
                return false;
              if (script.IsStepStart())
              {
                // The fourth of the radio group's five toggles, each
                // 24 wide, 4 apart.
                CInterface* radio = screen->GetDialog()->FindControl("RAD_BUILDING_TYPE");
                const RECT r = radio != nullptr ? radio->GetRect() : RECT{0, 0, 0, 0};
                // The same reckoning for branch 3 gives 12 + 3 * 28 = 96 from the left edge.
                zvtest::SceneKit::Click(POINT{r.left + 12 + kOtherBranch * 28, (r.top + r.bottom) / 2});
              }
              // Leaves the screen on the branch whose panel holds the magic building; the next
              // step clicks a cell there.
              return screen->GetBranch() != nullptr && CBuildStructInterf::GetLastBranch() == kOtherBranch &&
                     zvtest::SceneKit::Presented() && script.StepAge() > 300;
            });
        script.Add("the magic building is chosen",
                   [&]
                   {
                     CBuildStructInterf* screen = game.Popup<CBuildStructInterf>();
                     CBuildStructBranch* branch = screen != nullptr ? screen->GetBranch() : nullptr;
                     if (branch == nullptr)
                       return false;
                     if (script.IsStepStart())
                     {
                       // A panel's cells carry the building's number in their names, so building
                       // 12, for example, is clicked at IMG_12.
                       const std::string cell = "IMG_" + std::to_string(game.magic);
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(branch->GetPanelDialog(), cell.c_str()));
                     }
                     // The panel's own selection is compared with the number, which shows that the
                     // click hit the right cell and was taken.
                     if (branch->GetSelectedBuilding() != game.magic || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 500)
                       return false;
                     // The bank was filled and nothing has been built in this turn, so the order
                     // must be possible; otherwise the build button of the next step could not ask
                     // its question.
                     if (!branch->CanBuildSelected())
                       kit.Fail("the magic building cannot be ordered");
                     return kit.Shoot("build-magic-chosen");
                   });
        script.Add("the build button asks first",
                   [&]
                   {
                     CBuildStructInterf* screen = game.Popup<CBuildStructInterf>();
                     if (screen == nullptr)
                       return false;
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(screen->GetDialog(), "BTN_BUILD"));
                     // The question belongs to the building screen, which stays open beneath it
                     // until the answer.
                     return screen->GetMessageBox() != nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("build-question");
                   });
        script.Add(
            "yes builds it and the capital shows it",
            [&]
            {
              // Enter gives the question its yes.
              if (script.IsStepStart())
                zvtest::SceneKit::PressKey(SDLK_RETURN);
              CCapitalInterf* capital = game.Capital();
              // Waits for the popup to close and for the building to be in the player's list; the
              // order has then gone through and come back to the client.
              if (capital == nullptr || game.Popup<CBuildStructInterf>() != nullptr || !game.Owns(game.magic))
                return false;
              std::optional<CKelmoraID> found;
              // Owning the building does not prove that it is drawn. So the display is asked what
              // stands at the middle of the building's picture, in the picture's own coordinates,
              // and it must name this very building.
              if (!capital->GetCityDisplay()->FindBuildingAt(capital->GetCityDisplay()->GetRace(),
                                                             game.magicCentre, &found) ||
                  !found || !(*found == BuildingNumberToId(game.magic)))
                return false;
              return zvtest::SceneKit::Presented() && script.StepAge() > 800 && kit.Shoot("capital-built");
            });
        script.Add("the pointer over the new building shows its panel",
                   [&]
                   {
                     // The mouse needs a point on the screen, unlike the search in the step
                     // before, so the corner of the picture's area is added.
                     if (script.IsStepStart())
                       MoveTo(game.MagicOnScreen());
                     const auto& shown = game.Capital()->GetShownBuilding();
                     // The capital records which building the pointer is on; the picture waits
                     // until that is the new one.
                     if (!shown || !(*shown == BuildingNumberToId(game.magic)))
                       return false;
                     if (!zvtest::SceneKit::Presented() || script.StepAge() <= 500 ||
                         !kit.Shoot("building-panel"))
                       return false;
                     kit.ExpectNoBlackBox("building-panel");
                     return true;
                   });
        script.Add("with the magic building the research book opens",
                   [&]
                   {
                     // The same button that showed the refusal earlier; what has changed since is
                     // the magic building.
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(game.Capital()->GetScreenDialog(),
                                                                          "BTN_RESEARCH_SPELL"));
                     CSpellResInterf* book = game.Popup<CSpellResInterf>();
                     if (book == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 800)
                       return false;
                     // The book opens on its first page with a spell selected, so an empty page or
                     // a closed button here means that the lord could research nothing.
                     if (book->GetPages()[0].empty())
                       kit.Fail("the first page of the research book is empty");
                     if (!ButtonOpen(book->GetDialog(), "BTN_RESEARCH_SPELL"))
                       kit.Fail("the research button is closed on the first spell");
                     return kit.Shoot("research-book");
                   });
        script.Add("another spell's name, effect and costs show at once beside its icon",
                   [&]
                   {
                     CSpellResInterf* book = game.Popup<CSpellResInterf>();
                     auto* list = book != nullptr
                                      ? FindControlAs<CListBoxInterf>(book->GetDialog(), "LBOX_SPELL_LIST")
                                      : nullptr;
                     if (list == nullptr)
                       return false;
                     if (script.IsStepStart())
                     {
                       // Without a second row there is nothing to click, so the failure is noted
                       // and the step ends instead of waiting for a selection that cannot come.
                       if (list->GetItemCount() < 2)
                       {
                         kit.Fail("the first page of the research book holds fewer than two spells");
                         return true;
                       }
                       // Row 1 is the second spell, as rows count from 0.
                       zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(list->GetItemRect(1)));
                     }
                     if (list->GetSelectedIndex() != 1 || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 500)
                       return false;
                     // What the player sees now is what a repaint of the
                     // whole book shows.
                     std::vector<std::vector<std::uint8_t>> shown;
                     // These copies must be taken before the redraw below, since they hold what
                     // the selection alone has painted.
                     for (const char* name : kResearchDetails)
                       shown.push_back(PictureOf(book->GetDialog(), name));
                     // Paints the whole book afresh. A text that the selection had not repainted
                     // now looks different from its copy, and that difference is what the loop
                     // reports.
                     CInterfManager::Get()->RedrawTop();
                     for (std::size_t i = 0; i < shown.size(); ++i)
                       if (shown[i].empty() || PictureOf(book->GetDialog(), kResearchDetails[i]) != shown[i])
                         kit.Fail(std::string(kResearchDetails[i]) +
                                  " showed the first spell's text beside the second's icon");
                     return kit.Shoot("research-second-spell");
                   });
        script.Add("the research button asks first",
                   [&]
                   {
                     CSpellResInterf* book = game.Popup<CSpellResInterf>();
                     if (book == nullptr)
                       return false;
                     if (script.IsStepStart())
                     {
                       // Noted before the click, while the row is surely the one the button acts
                       // on.
                       game.researched = SelectedResearch(*book);
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(book->GetDialog(), "BTN_RESEARCH_SPELL"));
                     }
                     // The book keeps its question as an object of its own, unlike the capital and
                     // the building screen, which are asked for a message box.
                     return book->GetQuestion().IsOpen() && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("research-question");
                   });
        script.Add("yes researches the spell and the book shows it known",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CSpellResInterf* book = game.Popup<CSpellResInterf>();
                     // The book stays open through all this. The question must have closed and the
                     // client must know the spell before the page is judged, or the button would
                     // be read in its old state.
                     if (book == nullptr || book->GetQuestion().IsOpen() || !game.researched ||
                         !game.Knows(*game.researched))
                       return false;
                     if (!zvtest::SceneKit::Presented() || script.StepAge() < 800)
                       return false;
                     // The selection has not moved since the question, so the button is judged on
                     // the spell just learned.
                     if (ButtonOpen(book->GetDialog(), "BTN_RESEARCH_SPELL"))
                       kit.Fail("the research button stays open on a known spell");
                     return kit.Shoot("research-known");
                   });
        script.Add("the key 5 turns to a page the lord may not research; its button stays closed",
                   [&]
                   {
                     CSpellResInterf* book = game.Popup<CSpellResInterf>();
                     if (book == nullptr)
                       return false;
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_5);
                     // Pages count from 0, so the key 5 leads to index 4.
                     if (book->GetCurrentPage() != 4 || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 500)
                       return false;
                     if (ButtonOpen(book->GetDialog(), "BTN_RESEARCH_SPELL"))
                       kit.Fail("the research button is open on the fifth page");
                     return kit.Shoot("research-fifth-page");
                   });
        script.Add("Esc closes the book",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     // The capital must still be current, as the next Esc is meant for it.
                     return game.Capital() != nullptr && game.Popup<CSpellResInterf>() == nullptr &&
                            zvtest::SceneKit::Presented() && script.StepAge() > 300;
                   });
        script.Add("Esc leaves the capital for the map",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     // Map finds nothing while the capital is current, so this also shows that the
                     // capital has closed.
                     return game.Map() != nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 800 && kit.Shoot("map-after-capital");
                   });
        script.Add(
            "a click on the player's village selects it",
            [&]
            {
              // The stack that left the capital walks out first;
              // then the view is brought over the village, as the
              // player would scroll it there.
              if (!game.centred && game.Playing() && script.StepAge() > 500)
              {
                game.centred = true;
                const MapPosition corner = GetFortificationCorner(game.village, game.Phase()->GetObjectMap());
                if (CIsoInterface* view = game.Map()->GetIsoInterface())
                  view->CenterOn(SIsoCell{corner.x, corner.y});
                return false;
              }
              // The click waits for the moved view to be presented, because the point to click is
              // worked out from where the engine places the cell now.
              if (game.centred && !game.clicked && zvtest::SceneKit::Presented() && script.StepAge() > 1000)
              {
                // Set before the click is tried, so a village that is off the screen is reported
                // once and not at every pass.
                game.clicked = true;
                if (!game.ClickVillage())
                  kit.Fail("the village is not on the screen");
              }
              CStratInterf* map = game.Map();
              // A village counts as selected when the map's current task is the one for a selected
              // city; the second click depends on that.
              return map != nullptr && dynamic_cast<CTaskSelectCity*>(map->GetTaskManager()->PeekTask()) &&
                     zvtest::SceneKit::Presented() && script.StepAge() > 300;
            });
        script.Add("a second click opens the village's screen",
                   [&]
                   {
                     // The result of this click is not looked at: if it fails, the village's
                     // screen does not appear and the step does not end.
                     if (script.IsStepStart())
                       game.ClickVillage();
                     CCityInterf* city = game.City();
                     if (city == nullptr || game.Village() == nullptr || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 800)
                       return false;
                     // Taken before the growth. The next steps compare with this number, and it is
                     // not changed again.
                     game.villageSize = game.Village()->GetVillageSize();
                     if (city->GetShownSize() != game.villageSize)
                       kit.Fail("the village's screen shows the town of another size");
                     // The town's picture is held to the same rule as the capital's: smaller than
                     // the area and even on both sides.
                     if (city->GetTown() == nullptr ||
                         !InMiddle(city->GetIsoArea(), city->GetTown()->GetRect()))
                       kit.Fail("the town's picture does not stand in the middle of its frame");
                     return kit.Shoot("city");
                   });
        script.Add("growth asks first",
                   [&]
                   {
                     CCityInterf* city = game.City();
                     if (city == nullptr)
                       return false;
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(city->GetScreenDialog(), "BTN_GROW_CITY"));
                     // Only the box itself is waited for here; the saved picture shows that it is
                     // the question.
                     return city->GetMessageBox() != nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("city-grow-question");
                   });
        script.Add("yes grows the village and its town",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CCityInterf* city = game.City();
                     // Both sizes must have risen by exactly one: the village in the client's map
                     // and the town on the screen. A size of 2 before must be 3 in both, so a
                     // screen that was not refreshed keeps the step waiting.
                     if (city == nullptr || city->GetMessageBox() != nullptr || game.Village() == nullptr ||
                         game.Village()->GetVillageSize() != game.villageSize + 1 ||
                         city->GetShownSize() != game.villageSize + 1)
                       return false;
                     return zvtest::SceneKit::Presented() && script.StepAge() > 800 &&
                            kit.Shoot("city-grown");
                   });
        script.Add("a second growth in the turn is refused",
                   [&]
                   {
                     CCityInterf* city = game.City();
                     if (city == nullptr)
                       return false;
                     // The same button as for the first growth, in the same turn. A box appears in
                     // both cases, so it is the picture, under another name, that tells the
                     // refusal from the question.
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(city->GetScreenDialog(), "BTN_GROW_CITY"));
                     return city->GetMessageBox() != nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("city-grown-this-turn");
                   });
        script.Add("Enter closes the refusal",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CCityInterf* city = game.City();
                     // The village's screen must still be there without its box, so that the next
                     // Esc closes the screen.
                     return city != nullptr && city->GetMessageBox() == nullptr &&
                            zvtest::SceneKit::Presented() && script.StepAge() > 300;
                   });
        script.Add("Esc leaves the village for the map",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     return game.Map() != nullptr && zvtest::SceneKit::Presented() && script.StepAge() > 800;
                   });
        script.Add("the game ends",
                   [&]
                   {
                     // The game is taken down before the application is told to quit, while
                     // everything it was made from still exists.
                     game.End();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        // Does nothing after a full run; it is needed when the script gives up before its last
        // step and the game is still there.
        game.End();
        return 0;
      },
      argv[1]);
  // The pictures are compared and the failures reported even when the game itself ended badly. A
  // code other than 0 then makes the exit status 1, whatever the comparison says.
  const int status = kit.Finish(gaveUp, "capital-");
  return code == 0 ? status : 1;
}
