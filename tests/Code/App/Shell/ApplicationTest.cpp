/*
 * Runs the whole game and judges how it starts, reports failures and ends. Some tests run the
 * installed program with altered settings and read its exit status, error output and logs. Others
 * call RunGame in this process with a step that the idle loop repeats until the menus are up. Such
 * a step copies what it sees into the test's locals before it quits, because the expectations run
 * only after RunGame has returned and the application has ended.
 */
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "App/Startup/CKelStart.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "ImgLib/City/CapitalLayerData.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Os/WindowMessages.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
// Runs an idle step on the real loop until it answers true or the loop has
// passed too often; a step given up ends the game, so that the test fails
// rather than waits. The start plays the intro first, which takes millions
// of passes on a fast machine.
int RunUntil(CUIManager& shell, std::function<bool()> step)
{
  // Gives the handler template an object and a method to call, and keeps the step's state between
  // passes.
  struct SIdle
  {
    std::function<bool()> step;
    int passes = 0;
    bool done = false;
    // Once done is set the step is not called again, even if the loop makes more passes before it
    // ends. Only passes on which the step answered false are counted.
    bool OnIdle()
    {
      if (!done && step())
        done = true;
      else if (!done && ++passes > 100000000)
      {
        // The test's own flags keep their starting values on this path, which is what makes its
        // expectations fail.
        done = true;
        CKelmora::GetInstance().Quit();
      }
      return !done;
    }
  } idle{std::move(step)};
  // The handler points at idle in this stack frame, so it has to be removed before the function
  // returns.
  const int id = shell.AddIdleHandler(new CIdleHandlerTempl<SIdle>(&idle, &SIdle::OnIdle));
  const int code = shell.Run();
  shell.RemoveIdleHandler(id);
  return code;
}

// The slash at the end is part of the folder text that RunGame and Init are given in these tests.
std::string SampleProgramFolder()
{
  return (zvtest::RootDir() / "EXE").string() + "/";
}

// The installed game program, run in a copy of the installation's EXE
// folder with the given settings, over the log of an earlier run: its exit
// status, its error output, its log and the earlier log it kept.
int RunInstalledGame(const std::string& settings, std::string& errors, std::string& log,
                     std::string& previous)
{
  const zvtest::SInstalledRun run =
      zvtest::RunInstalledProgram(ZV_GAME_PROGRAM, settings, "the earlier run crashed here\n");
  errors = run.errors;
  log = run.log;
  previous = run.previous;
  return run.status;
}
}

TEST(Application, SettingsWithoutALanguageEndTheProgramWithItsBox)
{
  const std::string settings = zvtest::SettingsForCopy(zvtest::RootDir() / "EXE" / "Zorvath.ini");
  // Guards the erase below, which throws if the text is not found.
  ASSERT_NE(settings.find("Language=0"), std::string::npos);
  std::string noLanguage = settings;
  // Ten characters are the length of "Language=0", so the line stays but is empty.
  noLanguage.erase(noLanguage.find("Language=0"), 10);
  std::string errors, log, previous;
  // An exit status keeps only the low eight bits, so -1 arrives as 255.
  EXPECT_EQ(RunInstalledGame(noLanguage, errors, log, previous), 255) << "the entry answers -1";
  EXPECT_NE(errors.find("Impossible d'initialiser Zorvath."), std::string::npos) << errors;
  EXPECT_NE(log.find("Error reading settings file"), std::string::npos) << log;
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the log's first characters.
  EXPECT_EQ(log.rfind("Zorvath (v.", 0), 0u) << "the banner comes first";
  EXPECT_EQ(log.find("Zorvath (v.)"), std::string::npos) << "the banner names the program's version: " << log;
  EXPECT_EQ(log.find("crashed"), std::string::npos) << "the log starts empty";
  EXPECT_EQ(previous, "the earlier run crashed here\n") << "the earlier run's log is kept beside it";
}

// The game data, then the terrain tiles and the map's pictures and picture
// tables load on a worker from the settings' reading; a file it cannot read
// is still reported by the step that would have read it: its text alone in
// the log after the banner (a late step's with its line after it), in the
// box, the program ended before the menus. Each case takes a file of a
// different step away or cuts it short; one plays the intro first.
TEST(Application, ABrokenGameDataTableEndsTheStartWithItsText)
{
  struct SCase
  {
    // Names both the folder under the installation and, with its first letter in lower case, the
    // settings key that points to it.
    const char* folder;
    const char* table;
    // True keeps the table's first 100 bytes, false leaves the table out of the folder.
    bool cut;
    bool intro;
    const char* text;
    // The log's ending after the box's text and its newline; empty when nothing more may follow.
    const char* after;
  };
  const SCase cases[] = {
      {"Globals", "TGlobal.dbf", false, false, "DB: Error opening '", ""},
      {"Globals", "GUnits.dbf", false, false, "DB: Error opening '", ""},
      {"Globals", "GSpells.dbf", true, false, "DB: Error opening '", ""},
      {"Globals", "GVars.dbf", false, false, "DB: Error opening '", ""},
      {"Globals", "GLord.dbf", false, true, "DB: Error opening '", ""},
      {"Imgs1", "terrain.dbi", false, false, "ImageDb: ", "CKelStart::OnEndLoadGlobal: LoadTerrainImgs\n"},
      {"Imgs1", "kelmora.dbi", false, false, "ImageDb: ", "CKelStart::OnEndLoadGlobal: LoadTerrainImgs\n"},
      {"Imgs1", "iso.dbi", false, false, "ImageDB: Error loading dbi '",
       "CKelStart::OnEndLoadGlobal: LoadTerrainImgs\n"},
      {"Imgdata", "IIsoLay.dbf", false, false, "DB: Error opening '",
       "CKelStart::OnEndLoadGlobal: LoadImgData\n"},
      {"Imgdata", "ITOWN.dbf", true, false, "DB: Error opening '",
       "CKelStart::OnEndLoadGlobal: LoadImgData\n"},
  };
  const std::string sample = zvtest::SettingsForCopy(zvtest::RootDir() / "EXE" / "Zorvath.ini");
  for (const SCase& test : cases)
  {
    SCOPED_TRACE(test.table);
    zvtest::TempDir copy;
    const std::filesystem::path folder = copy / test.folder;
    if (test.cut)
    {
      // Copied rather than linked, because the table is overwritten next and the installation's
      // own file must stay whole.
      std::filesystem::copy(zvtest::RootDir() / test.folder, folder);
      zvtest::WriteFile(folder / test.table, zvtest::ReadFile(folder / test.table).substr(0, 100));
    }
    else
      zvtest::LinkAllBut(zvtest::RootDir() / test.folder, test.table, folder);
    std::string settings = sample;
    std::string key = test.folder;
    // "Globals" becomes "globals", found below as "globals=". The cast matters because tolower is
    // undefined for negative character values.
    key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    const std::size_t line = settings.find(key + "=");
    // Replaces from the key up to the newline, which stays, so the following settings keep their
    // own lines.
    settings.replace(line, settings.find('\n', line) - line, key + "=" + folder.string());
    // Both texts are seven characters long, so the rest of the settings do not move.
    settings.replace(settings.find("Intro=1"), 7, test.intro ? "Intro=1" : "Intro=0");
    std::string errors, log, previous;
    // A failed table ends the game in the ordinary way with status 0, unlike the missing language
    // above with 255.
    EXPECT_EQ(RunInstalledGame(settings, errors, log, previous), 0);
    const std::size_t banner = log.find('\n');
    ASSERT_NE(banner, std::string::npos) << log;
    const std::string text = log.substr(banner + 1);
    const std::string after = test.after;
    // Keeps the subtractions below from wrapping round, as they work on unsigned sizes.
    ASSERT_GE(text.size(), after.size() + 1) << log;
    EXPECT_EQ(text.find(test.text), 0u) << log;
    EXPECT_NE(text.find(test.table), std::string::npos) << log;
    EXPECT_EQ(text.substr(text.size() - after.size()), after) << log;
    // Takes off the ending and the newline before it. With the 40 characters of the LoadImgData
    // line, a text of 100 characters leaves the first 59; with an empty ending only the last
    // newline goes.
    const std::string shown = text.substr(0, text.size() - after.size() - 1);
    // The box has to show exactly the text that the log holds, not merely the same kind of
    // message.
    EXPECT_NE(errors.find("Message box \"Zorvath\": " + shown + " -> OK"), std::string::npos) << errors;
    if (after.empty())
      EXPECT_EQ(shown.find('\n'), std::string::npos) << "the text alone after the banner: " << log;
  }
}

TEST(Application, StartsFromTheSampleSettingsToTheMenus)
{
  bool reached = false;
  bool loadingShown = false;
  bool unitTypes = false;
  bool imageTables = false;
  bool campaigns = false;
  bool capitals = false;
  std::size_t tints = 0;
  // Starts as true, the opposite of what is expected, so a run that never reaches the menus fails
  // this check too.
  bool systemPointer = true;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        return RunUntil(shell,
                        [&]
                        {
                          CKelmora& application = CKelmora::GetInstance();
                          // Looked at on each pass before the menu test below, since the loading
                          // screen is there only on the way to the menus. The start object may be
                          // missing, hence the check before its use.
                          if (application.GetStart() && application.GetStart()->GetLoadingScreen())
                            loadingShown = true;
                          if (!application.GetMenuPhase())
                            return false;
                          reached = true;
                          // Everything from here to the quit is read while the application still
                          // runs.
                          unitTypes = CGlobalData::Get() && CGlobalData::Get()->GetUnitTypes();
                          imageTables = static_cast<bool>(ImgData::Get());
                          campaigns = static_cast<bool>(GetCampaignList());
                          // GetGroups fills the vector it is given; a single group for the first
                          // race is enough to show that the layers were loaded.
                          std::vector<CapitalLayerGroup*> groups;
                          CapitalLayerData::Get()->GetGroups(CapitalLayerData::Races()[0], groups);
                          capitals = !groups.empty();
                          tints = GetRemapTable(3, false)->size();
                          systemPointer = IsSystemCursorShown();
                          application.Quit();
                          return true;
                        });
      },
      SampleProgramFolder());
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(loadingShown);
  EXPECT_TRUE(unitTypes);
  EXPECT_TRUE(imageTables);
  EXPECT_TRUE(campaigns);
  EXPECT_TRUE(capitals);
  EXPECT_EQ(tints, 12u) << "the faces' and battle's tints are built at start";
  EXPECT_FALSE(systemPointer) << "the game draws its own pointer";
  EXPECT_FALSE(IPrimaryDisplay::Get()) << "ended with its owner";
}

TEST(Application, TheShadowSettingGivesTheMapItsShadows)
{
  std::string settings = zvtest::SettingsForCopy(zvtest::RootDir() / "EXE" / "Zorvath.ini");
  // Guards the replacement below, which would throw on a position that was not found.
  ASSERT_NE(settings.find("Shadow=0"), std::string::npos);
  settings.replace(settings.find("Shadow=0"), 8, "Shadow=1");
  zvtest::TempDir dir;
  std::filesystem::create_directories(dir / "EXE");
  // The changed settings go into a folder of their own, so the installation's file stays as it is
  // for the other tests.
  zvtest::WriteFile(dir / "EXE" / "Zorvath.ini", settings);
  bool shadows = false;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        return RunUntil(shell,
                        [&]
                        {
                          CKelmora& application = CKelmora::GetInstance();
                          if (!application.GetMenuPhase())
                            return false;
                          // Read on the first pass with a menu phase, before the quit is asked
                          // for.
                          shadows = IsShadowEnabled();
                          application.Quit();
                          return true;
                        });
      },
      (dir / "EXE").string() + "/");
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(shadows);
}

TEST(Application, ClosingTheWindowAsksOnceAndOnlyWhenAllowed)
{
  // Starts as true so that the test fails if the stage that reads it is never reached.
  bool askedWhenForbidden = true;
  bool oneBox = false;
  // Stage 0 waits for the menus, forbids the question and posts one close. Stage 1 waits, checks
  // that no box came, allows the question and posts two closes. Stage 2 waits again and counts the
  // boxes.
  int stage = 0;
  int passes = 0;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        return RunUntil(shell,
                        [&]
                        {
                          CKelmora& application = CKelmora::GetInstance();
                          SmartPtr<CInterfManager> manager = CInterfManager::Get();
                          if (stage == 0)
                          {
                            if (!application.GetMenuPhase())
                              return false;
                            application.SetQuitConfirm(false);
                            // Posting only queues the message, so its effect can be seen no
                            // earlier than on a later pass.
                            PostMessage(shell.GetWindow(), WM_CLOSE, 0, 0);
                            stage = 1;
                          }
                          else if (stage == 1 && ++passes > 50)
                          {
                            // Reached on the 51st pass of this stage, which leaves the loop time
                            // to handle the posted close.
                            askedWhenForbidden = application.IsQuitBoxOpen();
                            application.SetQuitConfirm(true);
                            // Both are queued before either is handled, so the second close meets
                            // the question raised by the first.
                            PostMessage(shell.GetWindow(), WM_CLOSE, 0, 0);
                            PostMessage(shell.GetWindow(), WM_CLOSE, 0, 0);
                            stage = 2;
                            // Gives the next stage its own full wait.
                            passes = 0;
                          }
                          else if (stage == 2 && ++passes > 50)
                          {
                            // Taking the top interface off shows what lies under it: one box means
                            // that the top is a message box and the next one is not.
                            CInterface* box = manager->HideTopInterface();
                            oneBox = dynamic_cast<CKelmoraMsgBox*>(box) &&
                                     !dynamic_cast<CKelmoraMsgBox*>(manager->GetTopInterface());
                            // Put back before the quit, so that the game ends with its interfaces
                            // as they were.
                            manager->ShowInterface(box);
                            application.Quit();
                            return true;
                          }
                          return false;
                        });
      },
      SampleProgramFolder());
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(askedWhenForbidden);
  EXPECT_TRUE(oneBox) << "two closings show one box";
}

TEST(Application, ASecondInitFails)
{
  // The shell is created before the application's first Init and destroyed after the application.
  CUIManager::Create("Zorvath test");
  CKelmora& application = CKelmora::GetInstance();
  // The failed attempt still uses up the only Init, so the next one fails although its folder has
  // settings.
  EXPECT_FALSE(application.Init("/nowhere/EXE/")) << "no settings there";
  EXPECT_FALSE(application.Init(SampleProgramFolder())) << "once only";
  CKelmora::Destroy();
  CUIManager::Destroy();
}
