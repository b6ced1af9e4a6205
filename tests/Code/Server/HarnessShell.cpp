#include "Base/Shell/CUIManager.h"

#include <gtest/gtest.h>

namespace
{
// The shell the game harness makes goes before the program's own statics
// do: left to the end of the program it would outlive the message queues.
class CShellEnvironment : public testing::Environment
{
public:
  void TearDown() override { CUIManager::Destroy(); }
};

testing::Environment* const g_shellEnvironment = testing::AddGlobalTestEnvironment(new CShellEnvironment);
}
