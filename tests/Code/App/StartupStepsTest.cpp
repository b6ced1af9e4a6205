/*
 * Runs the start-up steps in a real shell loop, once with incomplete settings and once with the
 * sample ones. An idle handler closes the window when the data is loaded or after too many passes,
 * and RunStartup reports the exit code and what was reached.
 */
#include "App/CStartupSteps.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Display/CPrimaryDisplayDDraw.h"
#include "Platform/Os/WindowMessages.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace
{
// Closes the main window once the start-up has loaded the game data, or
// after a bounded number of loop passes.
class CCloseWhenLoaded
{
public:
  explicit CCloseWhenLoaded(const CStartupSteps& startup) : m_startup(startup) {}
  bool OnIdle()
  {
    // Passes are counted only while the data is not loaded, and closing happens once.
    if (!m_closed && (m_startup.IsDataLoaded() || ++m_passes > 100000))
    {
      // Read before the close is posted, since the display ends with its owner. Without a display
      // the cast gives null and the answer is false.
      m_pageFlipping = dynamic_cast<CPrimaryDisplayDDraw*>(IPrimaryDisplay::Get().Get()) != nullptr;
      m_closed = true;
      PostMessage(CUIManager::Get()->GetWindow(), WM_CLOSE, 0, 0);
    }
    return false;
  }

  // Whether the display in use at the end was the page-flipping one.
  bool m_pageFlipping = false;

private:
  const CStartupSteps& m_startup;
  int m_passes = 0;
  bool m_closed = false;
};

int RunStartup(const std::string& settingsFile, bool& loaded, bool* pageFlipping = nullptr)
{
  CGlobalServices services; // as the game's entry keeps one
  CUIManager::Create("Zorvath test");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  EXPECT_TRUE(shell);
  // The inner scope ends the start-up and the closer before the shell's reference is dropped and
  // the services end.
  int code = -1;
  {
    CStartupSteps startup(shell, settingsFile.c_str());
    CCloseWhenLoaded closer(startup);
    shell->AddIdleHandler(new CIdleHandlerTempl<CCloseWhenLoaded>(&closer, &CCloseWhenLoaded::OnIdle));
    startup.Begin();
    code = shell->Run();
    loaded = startup.IsDataLoaded();
    if (pageFlipping)
      *pageFlipping = closer.m_pageFlipping;
  }
  shell.Reset();
  services.EndAll();
  return code;
}
}

TEST(StartupSteps, MissingSettingsEndTheProgramWithAnError)
{
  zvtest::TempDir dir;
  zvtest::WriteFile(dir / "Zorvath.ini", "[Zorvath]\nLanguage=0\n");
  // Starts as true, so the false below has to come from the run.
  bool loaded = true;
  EXPECT_EQ(RunStartup((dir / "Zorvath.ini").string(), loaded), 1);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(CGlobalData::Get(), nullptr);
}

TEST(StartupSteps, LoadsTheSampleGameDataStepByStep)
{
  bool loaded = false;
  bool pageFlipping = false;
  EXPECT_EQ(RunStartup((zvtest::RootDir() / "EXE" / "Zorvath.ini").string(), loaded, &pageFlipping), 0);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(pageFlipping) << "the sample settings ask for the page-flipping display";
  EXPECT_FALSE(IPrimaryDisplay::Get()) << "ended with its owner";
  ASSERT_NE(CGlobalData::Get(), nullptr);
  EXPECT_NE(CGlobalData::Get()->GetUnitTypes(), nullptr);
}
