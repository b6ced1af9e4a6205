/*
 * Runs the animations made by CCommandAnimations one after another and counts how often each tells
 * its command of the end. The fixture picks a stack, a spell and a ruin from the sample data, and
 * the test wraps each factory call in a function of one signature. A single loop can then make,
 * play and delete them all, first with the engine animating and then without.
 */
#include "AnimFixture.h"
#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimNotify.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Map/CIsoEngine.h"
#include "IsoAnims/Factory/CCommandAnimations.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/SpellChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace animtest;

// Every map animation as the client's commands get it: started, played on
// the engine's clock with its sounds ending, it tells its command of its end
// exactly once, also when the engine does not animate, and never again.
namespace
{
class CountingCommand : public ICommandAnimNotify
{
public:
  void OnCommandAnimEnd() override { ++ends; }
  int ends = 0;
};

class CommandAnimationsTest : public AnimFixture
{
protected:
  CommandAnimationsTest()
  {
    // With no owner given, the stack keeps the one it has.
    m_stackId = FindStack(nullptr);
    // Without a stack m_cell stays at (-1, -1); the test asserts the stack's id before it uses the
    // cell.
    if (const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_stackId))
      m_cell = POINT{stack->GetPosition()->x, stack->GetPosition()->y};
    // Tries G000SS0001 to G000SS0099 and stops at the first spell the global data knows. If there
    // is none, m_spell stays invalid and the test's assertion says so.
    for (int i = 1; i < 100 && !m_spell.IsValid(); ++i)
    {
      char text[24];
      std::snprintf(text, sizeof text, "G000SS%04d", i);
      if (GetGlobalSpell(CKelmoraID(text)) != nullptr)
        m_spell = CKelmoraID(text);
    }
    if (const CKelRuinList* ruins = GetRuinList(m_scenario);
        ruins != nullptr && ruins->Begin() != ruins->End())
      m_ruin = *ruins->Begin();
  }

  // Plays the animation until its end and on for a while: the ends its
  // command heard, or -1 when it did not start.
  int Play(ICommandAnim& animation, const CountingCommand& command)
  {
    // -1 cannot be mistaken for a count, so a refused start looks different from an end that never
    // came, which gives 0.
    if (!animation.Start())
      return -1;
    // The limit keeps an animation that never ends from hanging the test. Sounds end after each
    // tick because the fake ones do not end by themselves, and an animation may wait for them.
    for (int i = 0; i < 400 && command.ends == 0; ++i)
    {
      Tick();
      m_sounds.EndAll();
    }
    // Goes on after the end, so that a second notice would still be counted.
    for (int i = 0; i < 40; ++i)
    {
      Tick();
      m_sounds.EndAll();
    }
    return command.ends;
  }

  CKelmoraID m_stackId;
  CKelmoraID m_spell;
  CKelmoraID m_ruin;
  POINT m_cell{-1, -1};
};

TEST_F(CommandAnimationsTest, EachAnimationEndsItsCommandOnce)
{
  ASSERT_TRUE(m_stackId.IsValid());
  ASSERT_TRUE(m_spell.IsValid());
  ASSERT_TRUE(m_ruin.IsValid());
  const CCapital* capital = GetPlayerCapital(m_player, m_scenario);
  ASSERT_NE(capital, nullptr);
  ky_vector<POINT> path;
  // The move goes one cell along x. FindStack takes only cells from 2 to 93, so the neighbour is
  // on the 96-cell map too, as is the one along y below.
  path.push_back(m_cell);
  path.push_back(POINT{m_cell.x + 1, m_cell.y});
  ky_vector<POINT> tiles;
  tiles.push_back(m_cell);
  tiles.push_back(POINT{m_cell.x, m_cell.y + 1});
  using Make = std::function<std::unique_ptr<ICommandAnim>(CCommandAnimations&, CountingCommand*)>;
  // The lambdas capture path, tiles and capital by reference, which holds because they are called
  // within this test.
  const struct
  {
    const char* what;
    Make make;
  } cases[] = {
      {"move",
       [&](CCommandAnimations& a, CountingCommand* c) { return a.MoveStack(path, m_stackId, false, c); }},
      {"death",
       [&](CCommandAnimations& a, CountingCommand* c) { return a.StackDestroyed(m_stackId, true, c); }},
      {"appear", [&](CCommandAnimations& a, CountingCommand* c) { return a.StackAppear(m_stackId, c); }},
      {"illusion", [&](CCommandAnimations& a, CountingCommand* c) { return a.StackIllusion(m_stackId, c); }},
      {"spell",
       [&](CCommandAnimations& a, CountingCommand* c) { return a.CastSpell(m_spell, m_cell, 1, c); }},
      {"terrain", [&](CCommandAnimations& a, CountingCommand* c)
       { return a.TerrainChange(LTerrainCategory::L_HE, tiles, m_cell, true, c); }},
      {"city grows",
       [&](CCommandAnimations& a, CountingCommand* c) { return a.CityGrow(*capital->GetId(), c); }},
      {"ruin", [&](CCommandAnimations& a, CountingCommand* c) { return a.LootRuin(m_ruin, c); }},
      {"bag", [&](CCommandAnimations& a, CountingCommand* c) { return a.PickupBag(m_cell, c); }},
  };
  // Commands wait for the end in both modes, so an engine that does not animate must report it
  // just the same.
  for (const bool animated : {true, false})
    for (const auto& c : cases)
    {
      SCOPED_TRACE(std::string(c.what) + (animated ? ", animated" : ", not animated"));
      m_engine->EnableAnimation(animated);
      m_sounds.log.clear();
      CCommandAnimations animations(Context());
      // Declared before the animation, which gets its address, so the command outlives it on every
      // way out of the loop body.
      CountingCommand command;
      std::unique_ptr<ICommandAnim> animation = c.make(animations, &command);
      ASSERT_NE(animation, nullptr);
      const int ends = Play(*animation, command);
      EXPECT_EQ(ends, 1);
      // Deleting the animation first lets the check below cover what its destructor leaves behind
      // as well.
      animation.reset();
      EXPECT_TRUE(m_engine->IsScrollingEnabled()) << "the view is free again";
    }
}
}
