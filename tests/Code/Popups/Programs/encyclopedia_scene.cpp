// The encyclopedia as a player uses it, on a virtual X screen: the sample
// skirmish with a stack of each lord beside the humans' capital (a big unit
// in its garrison) and a stack of the humans beside the ruin, bag, crystal
// and site nearest it. Holding the right button on the enemy's stack shows
// its restricted page, on the player's own stack its full page, then the
// pages of the capital (the big unit drawn whole, as tall as its picture
// box), a ruin, a bag with its contents, a crystal and a site; each
// page closes when the button is let go. Each page's picture is saved and
// compared with a screenshot, and kept in $ZV_SCREEN_DIR. Run by
// run-on-xvfb.sh:
//   encyclopedia_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "CellPoints.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Data/World/CTurnNumber.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Views/CIsoInterface.h"
#include "LoopScript.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutBag.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutCity.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutCrystal.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutRuin.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutSite.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutStack.h"
#include "Popups/Encyclopedia/Popup/CEncyclopediaPopup.h"
#include "Popups/Encyclopedia/Popup/InstallEncyclopedia.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "SceneKit.h"
#include "SkirmishStart.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Views/CMainView.h"
#include "Strategic/Views/CStratInterf.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
const CKelmoraID& IdOf(const CKelmoraID& id)
{
  return id;
}
template <class Value> const CKelmoraID& IdOf(const std::pair<const CKelmoraID, Value>& entry)
{
  return entry.first;
}

// The cells of the two new stacks, beside the humans' capital on open land.
const MapPosition kOwnStackCell{8, 7};
const MapPosition kEnemyStackCell{10, 5};
// A big unit of the humans, which stands over two places of the capital's
// garrison from the place of its picture box kBigUnitBox on the page.
const CKelmoraID kBigUnitType("G000UU1051");
constexpr int kBigUnitPlace = 2;
constexpr const char* kBigUnitBox = "IMG_DEFENSE_2";

// A new stack on the cell, owned by the player and led by a new unit of the
// type that leads the stack in the player's capital.
bool AddStackOf(IKelmoraObjectMap* map, const CCapital& capital, const MapPosition& cell)
{
  const CKelStack* inside = FindObjectAs<CKelStack>(map, capital.GetStackId());
  const CKelmoraID* leaderType = inside != nullptr ? GetUnitTypeId(inside->GetLeaderId(), map) : nullptr;
  if (leaderType == nullptr ||
      !ApplyCreateStack(*leaderType, cell, CTurnNumber(1), map, CScenarioVisitor::kChange))
    return false;
  const std::optional<CKelmoraID> made = GetStackAtCell(map, cell);
  return made && ApplyChangeStackOwner(*made, capital.GetOwnerId(), map, CScenarioVisitor::kChange);
}

// The map objects the scene looks at: of each kind the one nearest the
// humans' capital.
struct SChosen
{
  std::optional<CKelmoraID> ruin;
  std::optional<CKelmoraID> bag;
  std::optional<CKelmoraID> crystal;
  std::optional<CKelmoraID> site;
};

template <class Object, class List>
std::optional<CKelmoraID> NearestOf(const List* list, const IKelmoraObjectMap* map, const MapPosition& home)
{
  std::optional<CKelmoraID> nearest;
  int best = 0;
  if (list == nullptr)
    return nearest;
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID id = IdOf(*it);
    const Object* object = FindObjectAs<Object>(map, &id);
    if (object == nullptr || object->GetPosition() == nullptr)
      continue;
    const int distance =
        std::abs(object->GetPosition()->x - home.x) + std::abs(object->GetPosition()->y - home.y);
    if (!nearest || distance < best)
    {
      nearest = id;
      best = distance;
    }
  }
  return nearest;
}

// A stack of the humans on a cell near the object, so that they see it.
bool AddScoutNear(IKelmoraObjectMap* map, const CCapital& humans, const std::optional<CKelmoraID>& id)
{
  const auto* object = id ? dynamic_cast<const IMapElement*>(map->FindObject(&*id)) : nullptr;
  if (object == nullptr || object->GetPosition() == nullptr)
    return false;
  const MapPosition at = *object->GetPosition();
  const MapPosition offsets[] = {{0, 3},   {3, 0},  {0, -2}, {-2, 0}, {3, 3},
                                 {-2, -2}, {3, -2}, {-2, 3}, {0, 4},  {4, 0}};
  for (const MapPosition& offset : offsets)
    if (AddStackOf(map, humans, MapPosition{at.x + offset.x, at.y + offset.y}))
      return true;
  return false;
}

// The sample skirmish with a stack of the humans and one of the undead
// beside the humans' capital and a stack of the humans beside each object
// the scene looks at, written to the file; those objects.
std::optional<SChosen> WriteScenario(const std::string& file)
{
  const std::string sample = zvtest::CSkirmishStart::SampleFile();
  CKelmoraID scenarioId = CKelmoraID::Invalid();
  CSaveDescriptionBlock block;
  if (!ReadSaveFileHeader(sample.c_str(), &scenarioId, block.Data()))
    return std::nullopt;
  auto map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
  {
    CKelStreamEnvFile in(sample.c_str(), &scenarioId);
    if (!map->Stream(&in))
      return std::nullopt;
  }
  const CCapital* humans = FindRaceCapital(LRaceCategory::L_HUMAN, map.get());
  const CCapital* undead = FindRaceCapital(LRaceCategory::L_UNDEAD, map.get());
  if (humans == nullptr || undead == nullptr || !AddStackOf(map.get(), *humans, kOwnStackCell) ||
      !AddStackOf(map.get(), *undead, kEnemyStackCell))
    return std::nullopt;
  if (humans->GetId() == nullptr ||
      !ApplyAddUnitToGroup(kBigUnitType, *humans->GetId(), kBigUnitPlace, CTurnNumber(1), map.get(),
                           CScenarioVisitor::kChange))
    return std::nullopt;
  const MapPosition home = *humans->GetPosition();
  SChosen chosen;
  chosen.ruin = NearestOf<CKelRuin>(GetRuinList(map.get()), map.get(), home);
  chosen.bag = NearestOf<CKelBag>(GetBagList(map.get()), map.get(), home);
  chosen.crystal = NearestOf<CKelCrystal>(GetCrystalList(map.get()), map.get(), home);
  chosen.site = NearestOf<CKelSite>(GetSiteList(map.get()), map.get(), home);
  for (const std::optional<CKelmoraID>& id : {chosen.ruin, chosen.bag, chosen.crystal, chosen.site})
    if (!AddScoutNear(map.get(), *humans, id))
      return std::nullopt;
  CKelStreamEnvFile out(file.c_str(), map->GetScenarioId(), static_cast<const void*>(block.Data()));
  if (!map->Stream(&out))
    return std::nullopt;
  return chosen;
}

// One page the scene opens: where, what it must be, and its picture's name.
struct SSubject
{
  std::string shot;
  std::function<std::optional<MapPosition>()> cell;
  // Empty when the page is the one expected, else what is wrong.
  std::function<std::string(IEncLayout*)> check;
};

template <class Page> Page* PageAs(IEncLayout* page)
{
  return dynamic_cast<Page*>(page);
}

struct SGame
{
  std::unique_ptr<zvtest::CSkirmishStart> harness;
  SChosen chosen;

  CPhaseGame* Phase() const { return harness ? dynamic_cast<CPhaseGame*>(harness->GetGamePhase()) : nullptr; }
  CStratInterf* Map() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  bool Playing() const
  {
    CStratInterf* map = Map();
    return map != nullptr && Phase()->IsMyTurn() && !map->IsMapLocked();
  }
  IKelmoraObjectMap* Objects() const { return Phase() != nullptr ? Phase()->GetObjectMap() : nullptr; }
  // The position of the object of the id, none when it is not there.
  template <class Object> std::optional<MapPosition> PositionOf(const std::optional<CKelmoraID>& id) const
  {
    const Object* found = id ? FindObjectAs<Object>(Objects(), &*id) : nullptr;
    return found != nullptr && found->GetPosition() != nullptr ? std::optional(*found->GetPosition())
                                                               : std::nullopt;
  }
  void End()
  {
    CEncyclopediaPopup::Hide();
    harness.reset();
  }
};

// Empty when the big unit's picture lies whole in its box, as tall as the
// box, else what is wrong.
std::string BigUnitDrawnWhole(IEncLayout* page)
{
  CDialogInterf* dialog = page->GetDialog();
  auto* picture =
      dialog != nullptr ? dynamic_cast<CPictureInterf*>(dialog->FindControl(kBigUnitBox)) : nullptr;
  ITransImage* face = picture != nullptr ? picture->GetImage() : nullptr;
  if (face == nullptr)
    return "the big unit shows no picture";
  const RECT box = picture->GetRect();
  const std::string size = std::to_string(face->GetWidth()) + " x " + std::to_string(face->GetHeight()) +
                           " in a box of " + std::to_string(box.right - box.left) + " x " +
                           std::to_string(box.bottom - box.top);
  if (face->GetWidth() > box.right - box.left || face->GetHeight() > box.bottom - box.top)
    return "the big unit's picture is cut by its box: " + size;
  if (face->GetHeight() < box.bottom - box.top - 1)
    return "the big unit's picture is smaller than its box allows: " + size;
  return "";
}

std::vector<SSubject> Subjects(const SGame& game)
{
  const auto cellOf = [](MapPosition cell) { return [cell] { return std::optional(cell); }; };
  return {
      {"enemy-stack", cellOf(kEnemyStackCell),
       [](IEncLayout* page)
       {
         auto* stack = PageAs<CEncLayoutStack>(page);
         return stack == nullptr         ? "the enemy stack shows no stack page"
                : !stack->IsRestricted() ? "the enemy stack shows its full page without a spy"
                                         : "";
       }},
      {"own-stack", cellOf(kOwnStackCell),
       [](IEncLayout* page)
       {
         auto* stack = PageAs<CEncLayoutStack>(page);
         return stack == nullptr        ? "the player's stack shows no stack page"
                : stack->IsRestricted() ? "the player's own stack shows the restricted page"
                                        : "";
       }},
      {"capital",
       [&game]
       {
         const CCapital* capital = FindRaceCapital(LRaceCategory::L_HUMAN, game.Objects());
         return capital != nullptr ? std::optional(*capital->GetPosition()) : std::nullopt;
       },
       [](IEncLayout* page)
       {
         auto* city = PageAs<CEncLayoutCity>(page);
         return city == nullptr        ? "the capital shows no city page"
                : city->IsRestricted() ? "the player's capital shows the restricted page"
                                       : BigUnitDrawnWhole(page);
       }},
      {"ruin", [&game] { return game.PositionOf<CKelRuin>(game.chosen.ruin); },
       [](IEncLayout* page)
       { return PageAs<CEncLayoutRuin>(page) != nullptr ? "" : "the ruin shows no ruin page"; }},
      {"bag", [&game] { return game.PositionOf<CKelBag>(game.chosen.bag); },
       [](IEncLayout* page)
       {
         return PageAs<CEncLayoutBag>(page) == nullptr                   ? "the bag shows no bag page"
                : std::string(page->GetControlText("TXT_ITEM1")).empty() ? "the bag page shows no item"
                                                                         : "";
       }},
      {"crystal", [&game] { return game.PositionOf<CKelCrystal>(game.chosen.crystal); },
       [](IEncLayout* page)
       {
         return PageAs<CEncLayoutCrystal>(page) == nullptr ? "the crystal shows no crystal page"
                : std::string(page->GetControlText("TXT_INCOME")).empty() ? "the crystal page shows no income"
                                                                          : "";
       }},
      {"site", [&game] { return game.PositionOf<CKelSite>(game.chosen.site); },
       [](IEncLayout* page)
       {
         return PageAs<CEncLayoutSite>(page) == nullptr                 ? "the site shows no site page"
                : std::string(page->GetControlText("TXT_INFO")).empty() ? "the site page shows no text"
                                                                        : "";
       }},
  };
}

// The steps of one page: the map centred on the subject, the right button
// held on it (the page is checked and shot), then let go (the page closes).
void AddPageSteps(zvtest::LoopScript& script, zvtest::SceneKit& kit, SGame& game, const SSubject& subject,
                  std::optional<POINT>& pressed)
{
  script.Add("the map centres on the " + subject.shot,
             [&, subject]
             {
               const std::optional<MapPosition> cell = subject.cell();
               if (!cell)
               {
                 kit.Fail("the scenario has no " + subject.shot);
                 return true;
               }
               if (script.IsStepStart())
               {
                 const CKelmoraID* player = game.Phase()->GetPlayerId();
                 if (player != nullptr && GetPlayerCellFog(game.Objects(), *player, *cell))
                   kit.Fail("the " + subject.shot + " stands in the fog");
                 game.Map()->GetIsoInterface()->CenterOn(SIsoCell{cell->x, cell->y});
               }
               return zvtest::SceneKit::Presented() && script.StepAge() > 400;
             });
  script.Add("the right button held on the " + subject.shot + " shows its page",
             [&, subject]
             {
               const std::optional<MapPosition> cell = subject.cell();
               if (!cell)
                 return true;
               if (script.IsStepStart())
               {
                 pressed = zvtest::ScreenPointOfCell(*cell);
                 if (!pressed)
                 {
                   kit.Fail("the " + subject.shot + " is not on the screen");
                   return true;
                 }
                 zvtest::PushMouseMove(pressed->x, pressed->y);
                 zvtest::PushMouseButton(true, pressed->x, pressed->y, true);
               }
               CEncyclopediaPopup* popup = CEncyclopediaPopup::GetShown();
               if (popup == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 400)
                 return false;
               const std::string wrong = subject.check(popup->GetPage());
               if (!wrong.empty())
                 kit.Fail(wrong);
               return kit.Shoot(subject.shot);
             });
  script.Add("letting the button go closes the " + subject.shot + "'s page",
             [&, subject]
             {
               if (script.IsStepStart() && pressed)
                 zvtest::PushMouseButton(false, pressed->x, pressed->y, true);
               const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
               return CEncyclopediaPopup::GetShown() == nullptr && interfaces &&
                      interfaces->GetTopInterface() == game.Map() && zvtest::SceneKit::Presented() &&
                      script.StepAge() > 300;
             });
}
}

int main(int argc, char** argv)
{
  namespace fs = std::filesystem;
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: encyclopedia_scene <EXE folder> <work folder>\n");
    return 2;
  }
  zvtest::SceneKit kit(argv[2]);
  const std::string saves = kit.Work() + "/saves";
  fs::remove_all(saves);
  fs::create_directories(saves);
  std::string gaveUp;
  SGame game;
  std::optional<POINT> pressed;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic});
        InstallEncyclopedia();
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        script.Add(
            "the skirmish shows its map on the player's first turn",
            [&]
            {
              if (script.IsStepStart())
              {
                const std::string file = kit.Work() + "/encyclopedia.sg";
                const std::optional<SChosen> chosen = WriteScenario(file);
                if (!chosen)
                  kit.Fail("the scenario with the stacks beside the capital and the objects was not written");
                game.chosen = chosen.value_or(SChosen{});
                application.SetGameKind(true, false);
                game.harness = std::make_unique<zvtest::CSkirmishStart>(
                    saves,
                    [&](CKelClient* client, bool newGame)
                    { return application.CreateGamePhase(client, newGame); },
                    file);
                if (!game.harness->Start(false))
                  kit.Fail("the skirmish did not start");
                else
                  game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
              }
              return game.Playing() && zvtest::SceneKit::Presented() && script.StepAge() >= 800;
            });
        const std::vector<SSubject> subjects = Subjects(game);
        for (const SSubject& subject : subjects)
          AddPageSteps(script, kit, game, subject, pressed);
        script.Add(
            "the map is back without a page",
            [&] { return zvtest::SceneKit::Presented() && script.StepAge() > 300 && kit.Shoot("closed"); });
        script.Add("the game ends",
                   [&]
                   {
                     game.End();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        game.End();
        return 0;
      },
      argv[1]);
  const int status = kit.Finish(gaveUp, "encyclopedia-");
  return code == 0 ? status : 1;
}
