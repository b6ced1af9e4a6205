#include "Platform/Os/MessageBox.h"
#include "Platform/Os/PlatformLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_lines;
void Capture(const char* line)
{
  g_lines.emplace_back(line);
}
}

TEST(MessageBox, WithoutADisplayLogsTheTextAndAnswersTheDefault)
{
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SetPlatformLogSink(Capture);
  g_lines.clear();
  const struct
  {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_YESNO, IDYES},
               {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
               {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
               {MB_OKCANCEL | MB_DEFBUTTON3, IDOK}, // no third button: the first
               {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
               {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY}};
  for (const auto& c : cases)
    EXPECT_EQ(MessageBox(nullptr, "Impossible d'initialiser", "Caption", c.type), c.answer) << c.type;
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(g_lines.size(), std::size(cases));
  EXPECT_NE(g_lines[0].find("Impossible d'initialiser"), std::string::npos);
  EXPECT_NE(g_lines[0].find("Caption"), std::string::npos);
}
