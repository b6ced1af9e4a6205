/*
 * Checks the registry that maps each screen kind to the function making its screen, and the table
 * that pairs command types with screen kinds. The fixture notes which kinds had a maker before a
 * test and clears those that gained one, so fake makers do not reach the next test. The registry
 * tests install lambdas and look at the result through Has and Make, while the last test registers
 * nothing and only walks the kind and command numbers.
 */
#include "App/Screens/ScreenMakers.h"
#include "App/Phases/CPhaseGame.h"
#include "Base/CKelmoraID.h"
#include "Client/Commands/CommandTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace
{
constexpr auto kScreenKindCount = static_cast<std::size_t>(ScreenKind::kCount);

// The registry is the process's: each test leaves it as it found it.
class ScreenMakersTest : public testing::Test
{
protected:
  void SetUp() override
  {
    for (std::size_t i = 0; i < kScreenKindCount; ++i)
      m_had[i] = ScreenMakers::Has(static_cast<ScreenKind>(i));
  }
  void TearDown() override
  {
    // Only a yes or no was kept, not the maker itself, so a test should register only for kinds
    // that start without one.
    for (std::size_t i = 0; i < kScreenKindCount; ++i)
      if (!m_had[i])
        ScreenMakers::Clear(static_cast<ScreenKind>(i));
  }

private:
  std::array<bool, kScreenKindCount> m_had{};
};
} // namespace

TEST_F(ScreenMakersTest, AMakerOfAnotherFamilyIsRefusedAndLeavesTheKindAsItWas)
{
  // Without this the checks after the throws would say nothing about the refused makers.
  ASSERT_FALSE(ScreenMakers::Has(ScreenKind::kExchange));
  // A full screen's maker for a map task, a popup's for a command's task.
  EXPECT_THROW(ScreenMakers::Set(ScreenKind::kExchange, [](CPhaseGame&) -> CInterface* { return nullptr; }),
               std::logic_error);
  EXPECT_THROW(
      ScreenMakers::Set(ScreenKind::kBeginTurn, [](CTaskManager*, CPhaseGame&) -> ITask* { return nullptr; }),
      std::logic_error);
  // A refusal has to come before anything is stored, or the kind would now claim a maker of the
  // wrong signature.
  EXPECT_FALSE(ScreenMakers::Has(ScreenKind::kExchange));
  EXPECT_FALSE(ScreenMakers::Has(ScreenKind::kBeginTurn));
}

TEST_F(ScreenMakersTest, AKindMakesThroughItsOwnMakerOnlyAndNothingOnceCleared)
{
  // A made-up address that is only compared, never followed, so no task has to exist.
  auto* made = reinterpret_cast<ITask*>(0x10);
  const CKelmoraID* given = nullptr;
  // The maker refers to this test's locals, which holds because the empty maker set further down
  // replaces it before they go.
  ScreenMakers::Set(ScreenKind::kManageStack,
                    [&](CTaskManager*, CPhaseGame&, const CKelmoraID&, const CKelmoraID* other) -> ITask*
                    {
                      given = other;
                      return made;
                    });
  EXPECT_TRUE(ScreenMakers::Has(ScreenKind::kManageStack));
  // The makers only pass the phase on: no phase is built.
  alignas(CPhaseGame) std::byte storage[sizeof(CPhaseGame)];
  auto& phase = *reinterpret_cast<CPhaseGame*>(storage);
  const CKelmoraID object;
  const CKelmoraID second;
  // Not null, so that finding it in given proves the call passed it on, as given starts null.
  const CKelmoraID* other = &second;
  EXPECT_EQ(ScreenMakers::Make(ScreenKind::kManageStack, nullptr, phase, object, other), made);
  EXPECT_EQ(given, other);
  // Another kind of the same family, and the same kind asked as a popup.
  EXPECT_EQ(ScreenMakers::Make(ScreenKind::kExchange, nullptr, phase, object, other), nullptr);
  // Asking with the arguments of another family answers null, where setting such a maker throws.
  EXPECT_EQ(ScreenMakers::Make(ScreenKind::kManageStack, nullptr, phase), nullptr);
  // An empty maker is no maker.
  ScreenMakers::Set(ScreenKind::kManageStack, ScreenMakers::MapTask());
  EXPECT_FALSE(ScreenMakers::Has(ScreenKind::kManageStack));
  EXPECT_EQ(ScreenMakers::Make(ScreenKind::kManageStack, nullptr, phase, object, other), nullptr);
}

TEST(ScreenKinds, EveryCommandKindShowsSomeCommandAndEveryCommandShownHasACommandKind)
{
  std::set<ScreenKind> reached;
  for (int type = 0; type < kCommandTypeCount; ++type)
    if (const std::optional<ScreenKind> kind = CommandScreenKind(type))
    {
      EXPECT_EQ(GetScreenFamily(*kind), ScreenFamily::kCommandTask) << "command " << type;
      reached.insert(*kind);
    }
  std::set<std::string> names;
  for (std::size_t i = 0; i < kScreenKindCount; ++i)
  {
    const auto kind = static_cast<ScreenKind>(i);
    // The set refuses a name it already holds, so two kinds sharing a name fail here.
    EXPECT_TRUE(names.insert(GetScreenKindName(kind)).second) << GetScreenKindName(kind);
    if (GetScreenFamily(kind) == ScreenFamily::kCommandTask)
      EXPECT_TRUE(reached.count(kind)) << GetScreenKindName(kind) << " shows no command";
  }
  // The frame shows these itself and lets the others go.
  for (const int type :
       std::initializer_list<int>{kCmdMoveStack, kCmdBattleStart, kCmdScenarioEnd, -1, kCommandTypeCount})
    EXPECT_FALSE(CommandScreenKind(type)) << type;
}
