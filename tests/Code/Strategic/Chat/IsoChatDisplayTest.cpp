// The chat overlay of the map: it takes over the recent lines of the
// client's history, hears new ones while it lives, and draws only while
// its screen is the active one, putting back what it covered unless the map
// redraws it.
#include "HeadlessHost.h"
#include "InterfaceFixture.h"

#include "Client/Session/CKelClient.h"
#include "Client/Session/CPhase.h"
#include "Engine/Display/DisplayFill.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/CInterfManager.h"
#include "Strategic/Chat/CIsoChatDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
class CTestPhase : public CPhase
{
public:
  using CPhase::CPhase;
  void UpdateObjectDisplay(IKelScenarioObject*, int) override {}
};

class IsoChatDisplayTest : public zvtest::InterfaceFixture
{
protected:
  // The game's fonts over the fixture's font files.
  IsoChatDisplayTest() : InterfaceFixture(true) { CKelFonts::Load(m_dir.Path().string().c_str()); }
  ~IsoChatDisplayTest() override { CKelFonts::Release(); }

  zvtest::CHeadlessHost m_host;
  std::unique_ptr<CKelClient> m_client = std::make_unique<CKelClient>(&m_host);
  CTestPhase m_phase{m_client.get()};
  zvtest::CTestScreen m_owner;
};

bool SameRect(const RECT& a, const RECT& b)
{
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(IsoChatDisplayTest, TakesOverRecentLinesAndHearsNewOnesWhileItLives)
{
  m_client->AddChatLine(nullptr, "before");
  m_client->AddChatLine(nullptr, "");
  auto overlay = std::make_unique<CIsoChatDisplay>(&m_owner, &m_phase, RECT{100, 100, 400, 210});
  EXPECT_EQ(overlay->GetLines().GetCount(), 1);
  m_client->AddChatLine(nullptr, "said");
  EXPECT_EQ(overlay->GetLines().GetCount(), 2);
  EXPECT_TRUE(SameRect(overlay->GetRect(), RECT{71, 100, 400, 210}));
  overlay.reset();
  m_client->AddChatLine(nullptr, "after");
}

// The letters are light and ringed in black all round, in the colours the
// screen's palette comes nearest to, so that they read on the dark map.
TEST_F(IsoChatDisplayTest, LinesAreLightLettersInABlackRing)
{
  CIsoChatDisplay overlay(&m_owner, &m_phase, RECT{100, 100, 400, 210});
  overlay.AddLine(nullptr, "hello");
  std::unique_ptr<IDisplay> surface(m_display->CreateSnapshot());
  ASSERT_NE(surface, nullptr);
  FillDisplay(surface.get(), 1);
  const std::vector<std::uint8_t> before = Pixels(surface.get());
  CInterfManager::Get()->ShowInterface(&m_owner);
  RECT touched{0, 0, 0, 0};
  overlay.Draw(surface.get(), touched);
  CInterfManager::Get()->HideInterface(&m_owner);
  const std::vector<std::uint8_t> drawn = Pixels(surface.get());
  const std::uint8_t ring = static_cast<std::uint8_t>(m_display->GetNearestColor(0x000000));
  const std::uint8_t letters = static_cast<std::uint8_t>(m_display->GetNearestColor(0xB0F0FF));
  ASSERT_NE(ring, letters);
  std::set<std::uint8_t> used;
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i] != before[i])
      used.insert(drawn[i]);
  EXPECT_EQ(used, (std::set<std::uint8_t>{ring, letters}));
}

// Over a saved ground the lines are taken off after the present; over a
// ground that the map redraws at every present they stay in the picture.
TEST_F(IsoChatDisplayTest, DrawsOnlyOverItsActiveScreenAndLeavesTheGroundAsItsKindSays)
{
  const struct
  {
    CIsoChatDisplay::Ground ground;
    bool putBack;
  } cases[] = {{CIsoChatDisplay::Ground::kSaved, true}, {CIsoChatDisplay::Ground::kRedrawn, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.putBack ? "saved ground" : "redrawn ground");
    CIsoChatDisplay overlay(&m_owner, &m_phase, RECT{100, 100, 400, 210}, c.ground);
    overlay.AddLine(nullptr, "hello");
    std::unique_ptr<IDisplay> surface(m_display->CreateSnapshot());
    ASSERT_NE(surface, nullptr);
    const std::vector<std::uint8_t> before = Pixels(surface.get());

    RECT touched{0, 0, 0, 0};
    overlay.Draw(surface.get(), touched);
    EXPECT_TRUE(SameRect(touched, RECT{0, 0, 0, 0})) << "drawn over an inactive screen";

    CInterfManager::Get()->ShowInterface(&m_owner);
    overlay.Draw(surface.get(), touched);
    EXPECT_TRUE(SameRect(touched, overlay.GetRect()));
    const std::vector<std::uint8_t> drawn = Pixels(surface.get());
    EXPECT_NE(drawn, before);
    RECT erased{0, 0, 0, 0};
    overlay.Erase(surface.get(), erased);
    EXPECT_TRUE(SameRect(erased, c.putBack ? overlay.GetRect() : RECT{0, 0, 0, 0}));
    EXPECT_EQ(Pixels(surface.get()), c.putBack ? before : drawn);
    CInterfManager::Get()->HideInterface(&m_owner);
  }
}
}
