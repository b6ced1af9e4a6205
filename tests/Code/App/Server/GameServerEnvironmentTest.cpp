/*
 * Checks that the server's text lookup answers from the game's loaded interface texts, and only
 * while a CGameServerEnvironment exists. The texts are loaded first, looked up inside the
 * environment's scope and once after it, then released.
 */
#include "App/Server/CGameServerEnvironment.h"

#include "App/Startup/LoadInterfText.h"
#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Interface/Texts/InterfText.h"
#include "Server/Thread/ServerEnvironment.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

// The server reaches the game's interface texts through the environment the
// game installs (the chat codes' announcement line is one of them).
TEST(GameServerEnvironment, GivesTheServerTheLoadedInterfaceTexts)
{
  zvtest::TempDir dir;
  CLogFile log((dir / "test.log").string().c_str());
  const std::string folder = (zvtest::RootDir() / "Interf").string();
  const InterfTextLoadResult loaded = LoadInterfText("Tapp.dbf", folder.c_str(), 0, &log);
  ASSERT_TRUE(loaded.ok) << loaded.message.c_str();
  {
    CGameServerEnvironment environment("scenarios/", "saves/");
    // Checked before the comparison, which two empty answers would also pass.
    EXPECT_STRNE(GetServerInterfaceText("X005TA0395"), "");
    EXPECT_STREQ(GetServerInterfaceText("X005TA0395"), InterfText(CKelmoraID("X005TA0395")));
    EXPECT_STREQ(GetServerInterfaceText("X005TA9999"), "") << "unknown";
    EXPECT_STREQ(GetServerInterfaceText(nullptr), "");
  }
  // The texts are still loaded here, so the empty answer comes from the environment's end alone.
  EXPECT_STREQ(GetServerInterfaceText("X005TA0395"), "") << "no environment once the game's has gone";
  ReleaseInterfText();
}
