/*
 * Proves that units placed with the editor's enrol list reach real battles. The fixture builds an
 * editor scenario and hands its map to the dialogs; a helper clicks an empty place, picks the
 * first unit type offered and reports which unit ids appeared. The test does this for a stack and
 * a ruin, adds two human stacks, exports the scenario and starts a game server on the exported
 * file. It then sends two attacks and looks for the enrolled ids among the defenders, which relies
 * on ids staying the same through saving and loading.
 */
#include "EditorDialogFixture.h"
#include "EditorFixture.h"
#include "GameHarness.h"
#include "HumanBattles.h"
#include "TestPaths.h"

#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CRuinInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Session/EditorStorage.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"
#include "ai/Battle/BattleAi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
constexpr std::uint16_t kDialogBattleButtonDown = 513;
constexpr std::uint16_t kDialogBattleButtonUp = 514;

// Reads the six places of the owner's group straight from the map, not from the dialog, so it
// shows what was really stored. An owner without a group gives an empty set.
std::set<CKelmoraID> DialogBattleUnits(const IKelmoraObjectMap* map, const CKelmoraID& owner)
{
  std::set<CKelmoraID> units;
  const CKelUnitGroup* group = GetUnitGroup(map, owner);
  for (int position = 0; group != nullptr && position < 6; ++position)
    if (const CKelmoraID* unit = group->GetUnitIdAt(position))
      units.insert(*unit);
  return units;
}

class EditorDialogBattle : public EditorDialogs
{
protected:
  // The base set-up loads the game data and the dialog scripts before the scenario is made. The
  // fixture owns the scenario, and m_map is only a plain pointer to it for the dialogs.
  void SetUp() override
  {
    InstallBattleAi();
    EditorDialogs::SetUp();
    m_scenario = MakeEditorScenario();
    m_map = m_scenario.get();
  }

  // A click on the group's first empty place opens the enrol list; its first
  // line is chosen with OK. The units the group gained.
  std::set<CKelmoraID> EnrolThroughTheList(CPopupInterf& dialog, terramaker::CDDStackGroup& group)
  {
    const std::set<CKelmoraID> before = DialogBattleUnits(m_map, group.GetOwnerId());
    int empty = -1;
    // Flipping the lowest bit pairs the places 0-1, 2-3 and 4-5. A place counts as empty only when
    // its partner is free too, so a unit at 2 rules out both 2 and 3. The loop stops at the first
    // match.
    for (int position = 0; position < 6 && empty < 0; ++position)
      if (group.GetShownUnit(position) == nullptr && group.GetShownUnit(position ^ 1) == nullptr)
        empty = position;
    EXPECT_GE(empty, 0) << "no empty place";
    if (empty < 0)
      return {};
    // The click goes to the dialog as a button press and release at a point of the place, so the
    // dialog's own hit testing has to find the group.
    const POINT at = PointInside(group.GetPositionRect(empty));
    dialog.OnMouseButton(kDialogBattleButtonDown, at);
    dialog.OnMouseButton(kDialogBattleButtonUp, at);
    // The enrol list opens as an interface of its own above the dialog, so it is fetched from the
    // interface manager. A missing manager or another interface on top ends up as null and fails
    // the check below.
    SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
    auto* list =
        dynamic_cast<terramaker::CEnrollUnitInterf*>(interfaces ? interfaces->GetTopInterface() : nullptr);
    EXPECT_NE(list, nullptr) << "the enrol list did not open";
    if (list == nullptr)
      return {};
    EXPECT_FALSE(list->GetShownTypes().empty());
    list->GetList()->SetSelectedIndex(0);
    auto* ok = dynamic_cast<CButtonInterf*>(list->GetDialog()->FindControl("BTN_OK"));
    EXPECT_NE(ok, nullptr);
    if (ok != nullptr)
      ok->Click(ok);
    // The enrolled unit's id is not known beforehand, so it is found as the difference between the
    // group now and the set taken before the click.
    std::set<CKelmoraID> gained;
    for (const CKelmoraID& unit : DialogBattleUnits(m_map, group.GetOwnerId()))
      if (!before.count(unit))
        gained.insert(unit);
    return gained;
  }

  // A stack of the human player beside the cell, as the editor's stack tool
  // and stack dialog make one.
  CKelmoraID HumanStackBeside(const MapPosition& cell)
  {
    const TRaceType* human = LoadedTable(&CGlobalData::GetRaces)->FindRaceByCategory(LRaceCategory::L_HUMAN);
    const CKelStackList* stacks = GetStackList(m_map);
    // A copy of the ids is needed because the list itself grows when the stack is created, and the
    // creating call only answers whether it worked.
    const std::vector<CKelmoraID> before(stacks->Begin(), stacks->End());
    EXPECT_TRUE(ApplyCreateStack(human->GetLeader(1), cell, CTurnNumber(0), m_map, 1));
    const CKelmoraID player = EditorObject("PL", 1);
    // The id that the copy lacks is the new stack. It is handed to the human player before its id
    // is returned.
    for (auto it = stacks->Begin(); it != stacks->End(); ++it)
      if (std::find(before.begin(), before.end(), *it) == before.end())
      {
        EXPECT_TRUE(ApplyChangeStackOwner(*it, &player, m_map, 1));
        return *it;
      }
    // The invalid id returned here also stops the test at its IsValid check.
    ADD_FAILURE() << "no stack made";
    return CKelmoraID();
  }

  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  TempDir m_dir;
};

// Units enrolled into the neutral stack through its dialog and a guard
// enrolled into the ruin through the ruin's dialog are saved, loaded by
// the game's server and fight in its battles: a human stack attacks each
// and the battle that starts lists those units on the defending side.
TEST_F(EditorDialogBattle, BattlesFightTheUnitsTheDialogsEnrolled)
{
  const CKelmoraID neutral = EditorNeutralStack(*m_scenario);
  auto* stackDialog =
      dynamic_cast<terramaker::CStackInterf*>(Open(terramaker::MakeObjectDialog(*this, neutral)));
  ASSERT_NE(stackDialog, nullptr);
  const std::set<CKelmoraID> stackEnrolled = EnrolThroughTheList(*stackDialog, *stackDialog->GetGroup());
  ASSERT_EQ(stackEnrolled.size(), 1u);
  Press("BTN_OK");

  const CKelmoraID ruin = EditorObject("RU", 1);
  auto* ruinDialog = dynamic_cast<terramaker::CRuinInterf*>(Open(terramaker::MakeObjectDialog(*this, ruin)));
  ASSERT_NE(ruinDialog, nullptr);
  const std::set<CKelmoraID> ruinEnrolled = EnrolThroughTheList(*ruinDialog, *ruinDialog->GetGuards());
  ASSERT_EQ(ruinEnrolled.size(), 1u);
  Press("BTN_OK");
  // Deletes the ruin dialog now, while the scenario it works on still exists. The scenario belongs
  // to the derived fixture and would otherwise be destroyed before the dialog held by the base.
  Open(nullptr);

  const CKelmoraID attacker = HumanStackBeside({29, 26});
  const CKelRuin* ruinObject = FindObjectAs<CKelRuin>(m_map, &ruin);
  ASSERT_NE(ruinObject, nullptr);
  const MapPosition corner = ruinObject->GetFarCorner();
  // One step diagonally past the ruin's far corner is a cell outside the ruin that still touches
  // it.
  const CKelmoraID looter = HumanStackBeside({corner.x + 1, corner.y + 1});
  ASSERT_TRUE(attacker.IsValid() && looter.IsValid());

  // The scenario is written only as an export into the temporary folder, without the database.
  // This has to follow all edits and the new stacks, because the server sees nothing but the
  // exported file.
  terramaker::EditorStorage storage;
  storage.database = false;
  storage.exports = m_dir.Path().string();
  ASSERT_TRUE(terramaker::SaveScenario(*m_scenario, true, storage).ok);
  std::filesystem::create_directories(m_dir / "saves");
  CTestServerEnvironment environment(m_dir.Path().string(), (m_dir / "saves").string());
  // The export's path is worked out from the scenario's name, so this text must equal the name
  // that MakeEditorScenario gives.
  const std::string path = terramaker::ExportFilePath(storage.exports, "Editor scenario");
  CGameHarness game;
  ASSERT_TRUE(
      game.Start(new CKelServerBuilderFull(path.c_str(), CKelmoraID("C000CC0001"), 1, true, false, false, 1)))
      << ::testing::PrintToString(environment.Lines());
  ASSERT_TRUE(game.EnterAsWarrior());
  ASSERT_TRUE(game.Settle());

  // The human side attacks with the first position offered, else waits.
  AnswerBattlesWithAttacks(game, EditorObject("PL", 1));
  // The defending side of the battle that started last.
  const auto lastDefenders = [&]
  {
    std::set<CKelmoraID> units;
    // Walks the received commands from the newest back and stops at the first battle start, so an
    // earlier fight's units are not mixed in.
    for (auto it = game.played.rbegin(); it != game.played.rend(); ++it)
      if ((*it)->GetType() == kCmdBattleStart)
      {
        CBattleState state;
        EXPECT_TRUE(state.Read(static_cast<const CCmdBattleStartMsg&>(**it).GetState()));
        // The battle state lists both sides together; what is not an attacker is a defender.
        for (const BattleUnitEntry& entry : state.GetUnitEntries())
          if (!state.IsAttackerUnit(entry.unitId))
            units.insert(entry.unitId);
        break;
      }
    return units;
  };
  struct Fight
  {
    const char* what;
    CKelmoraID stack;
    CKelmoraID target;
    const std::set<CKelmoraID>* enrolled;
  };
  // Each fight has its own attacking stack, so losses in the first battle do not touch the stack
  // needed for the second.
  for (const Fight& fight : {Fight{"the neutral stack", attacker, neutral, &stackEnrolled},
                             Fight{"the ruin's guards", looter, ruin, &ruinEnrolled}})
  {
    SCOPED_TRACE(fight.what);
    // The wait compares with this count, so the end of the first battle cannot be taken for the
    // end of the second: with one battle ended, the loop waits for two.
    const long before = CountBattleEnds(game);
    CStackBattleMsg attack(fight.stack, fight.target);
    ASSERT_TRUE(game.SendToServer(attack));
    ASSERT_TRUE(game.PumpUntil([&] { return CountBattleEnds(game) > before; }));
    ASSERT_TRUE(game.Settle());
    const std::set<CKelmoraID> defenders = lastDefenders();
    // Only the enrolled units are looked for. Other defenders, such as units the group already
    // had, are allowed.
    for (const CKelmoraID& unit : *fight.enrolled)
      EXPECT_TRUE(defenders.count(unit)) << "an enrolled unit did not fight";
  }
}
}
