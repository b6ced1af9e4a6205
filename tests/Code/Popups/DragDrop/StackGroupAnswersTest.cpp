// The answers of a stack's unit group on the sample skirmish's game phase,
// headless: what the group asks, and what goes to the server after the
// player's answer.
#include "FakeDropManager.h"
#include "IdTextTable.h"
#include "SampleGlobals.h"
#include "SkirmishStart.h"
#include "TestPaths.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Data/Items/IItem.h"
#include "Network2/CNetMsg.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Extensions/IKelTrainingExt.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Strategic/Texts/UpgradeBuildings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{
using zvtest::FakeDropManager;
using zvtest::FakeSource;

// The group with its drop hook for items open to the test.
class AnswerGroup : public CDDStackGroup
{
public:
  using CDDStackGroup::CDDStackGroup;
  using CDDStackGroup::OnGiveItem;
};

class PotionSource : public FakeSource<IKelItemExt>
{
public:
  PotionSource(const CKelmoraID& item, const CKelmoraID& holder) : m_item(item), m_holder(holder) {}
  const CKelmoraID* GetItem() override { return &m_item; }
  const CKelmoraID* GetOwnerId() override { return &m_holder; }

private:
  CKelmoraID m_item;
  CKelmoraID m_holder;
};

class DrillYard : public FakeSource<IKelTrainingExt>
{
public:
  explicit DrillYard(const CKelmoraID& site) : m_site(site) {}
  const CKelmoraID* GetSiteId() override { return &m_site; }

private:
  CKelmoraID m_site;
};

// The sample skirmish, whose client counts every request it sends by its
// wire name.
class CountingSkirmish : public zvtest::CSkirmishStart
{
public:
  using CSkirmishStart::CSkirmishStart;
  bool SendToServer(CNetMsg& message) override
  {
    ++sent[message.GetMsgName()];
    return CSkirmishStart::SendToServer(message);
  }
  std::map<std::string, int> sent;
};

// The sample skirmish with the game phase.
class StackGroupAnswersTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
    ASSERT_EQ(zvtest::LoadSampleGlobals(0).code, 0);
    m_game = std::make_unique<CountingSkirmish>(m_dir.Path().string(), [](CKelClient* client, bool newGame)
                                                { return new CPhaseGame(client, newGame); });
    ASSERT_TRUE(m_game->Start(true));
    ASSERT_TRUE(m_game->Settle());
    ASSERT_NE(Phase(), nullptr);
    m_stack = PlayerStack();
    ASSERT_TRUE(m_stack.IsValid());
    m_group = std::make_unique<AnswerGroup>(m_stack, Phase()->GetObjectMap(), &m_manager, RECT{0, 0, 0, 0}, 0,
                                            nullptr, Phase(), nullptr);
  }

  void TearDown() override
  {
    m_group.reset();
    m_game.reset();
    CKelmora::Destroy();
  }

  CPhaseGame* Phase() { return dynamic_cast<CPhaseGame*>(m_game->GetGamePhase()); }
  int Sent(const char* name) { return m_game->sent[name]; }

  // The first stack of the human player with a unit in it.
  CKelmoraID PlayerStack()
  {
    const IKelmoraObjectMap* map = Phase()->GetObjectMap();
    for (const CKelmoraID& id : *GetStackList(map))
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
      if (stack != nullptr && CKelmoraID::Equal(stack->GetOwnerId(), Phase()->GetPlayerId()))
        return id;
    }
    return CKelmoraID();
  }

  // The first position whose unit passes the test; -1 when none does.
  template <class Test> int FindPosition(Test test)
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (const CKelmoraID* unit = m_group->GetShownUnit(position); unit != nullptr && test(*unit))
        return position;
    return -1;
  }

  // The texts the group asks and tells with: their identifiers.
  zvtest::IdTextTable m_texts{{{"X005TA0791", "%ITEM% %UNIT%"},
                               {"X005TA0456", "%BUILDINGNAME% %NAME%"},
                               {"X005TA0377", "%PRICE%"},
                               {"X005TA0392", "%XP% %PRICE%"},
                               {"X005TA0618", ""},
                               {"X005TA0678", ""}}};
  zvtest::TempDir m_dir;
  std::unique_ptr<CountingSkirmish> m_game;
  FakeDropManager m_manager;
  CKelmoraID m_stack;
  std::unique_ptr<AnswerGroup> m_group;
};

// A boost potion of the scenario that the client knows (the skirmish has
// them in its ruins and bags).
CKelmoraID ScenarioBoostPotion(const IKelmoraObjectMap* map)
{
  const CKelItemList* items = GetItemList(map);
  for (auto it = items != nullptr ? items->Begin() : CKelItemList::const_iterator();
       items && it != items->End(); ++it)
  {
    const IItem* type = FindItemTypeOf(*it, map);
    if (type != nullptr && *type->GetCategory() == LItemCategory::L_POTION_BOOST)
      return *it;
  }
  return CKelmoraID();
}
}

// A potion dropped on a unit asks first; No sends nothing, Yes sends the
// drink.
TEST_F(StackGroupAnswersTest, NoToThePotionQuestionDrinksNothing)
{
  IKelmoraObjectMap* map = Phase()->GetObjectMap();
  const CKelmoraID potion = ScenarioBoostPotion(map);
  ASSERT_TRUE(potion.IsValid()) << "the client knows a boost potion of the skirmish";
  const int position = FindPosition(
      [&](const CKelmoraID& id)
      {
        const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &id);
        return unit != nullptr && unit->IsAlive();
      });
  ASSERT_GE(position, 0);
  for (bool yes : {false, true})
  {
    SCOPED_TRACE(yes ? "yes" : "no");
    PotionSource source(potion, m_stack);
    m_manager.BeginDrag(&source, 1);
    EXPECT_EQ(m_group->OnGiveItem(position, &source), nullptr);
    ASSERT_EQ(m_manager.questions.size(), yes ? 2u : 1u) << "the potion is drunk once the player says so";
    EXPECT_EQ(m_manager.questions.back().rfind("X005TA0791 ", 0), 0u) << m_manager.questions.back();
    m_manager.Answer(yes);
    m_game->PumpUntil([] { return false; }, 200);
    EXPECT_EQ(Sent(CStackUsePotionMsg::kMsgName), yes ? 1 : 0);
  }
}

// A rise that waits for a building is refused before any gold is asked: no
// question, no training sent.
TEST_F(StackGroupAnswersTest, TheDrillYardRefusesUpFrontARiseThatWaitsForABuilding)
{
  const IKelmoraObjectMap* map = Phase()->GetObjectMap();
  const CKelmoraID player = *Phase()->GetPlayerId();
  const int position =
      FindPosition([&](const CKelmoraID& unit) { return IsUnitRiseBlockedByBuilding(unit, player, map); });
  ASSERT_GE(position, 0) << "the skirmish's stack has a soldier whose rise waits for a building";
  DrillYard yard(m_stack);
  m_group->TrainUnit(position, &yard);
  EXPECT_TRUE(m_manager.questions.empty()) << "no price is asked for a training that cannot rise";
  ASSERT_EQ(m_manager.messages.size(), 1u);
  EXPECT_EQ(m_manager.messages[0].rfind("X005TA0456 ", 0), 0u) << m_manager.messages[0];
  m_game->PumpUntil([] { return false; }, 200);
  EXPECT_EQ(Sent(CSiteTrainUnitMsg::kMsgName), 0);
}
