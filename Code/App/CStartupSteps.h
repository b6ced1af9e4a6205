#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Strings/ky_string.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class CUIManager;
class IDBenvironment;

// The start-up of the game as far as it exists: reads the settings file
// beside the program, writes the log banner, makes the primary display
// (released again with the start-up) and loads the global game data
// one step per posted "KEL_LOADGLOBAL" message. A failed step is logged,
// shown when the settings ask for displayed errors, and ends the program.
class CStartupSteps
{
public:
  // settingsFile: the settings file; the shell must exist.
  CStartupSteps(SmartPtr<CUIManager> shell, const char* settingsFile);
  ~CStartupSteps();
  CStartupSteps(const CStartupSteps&) = delete;
  CStartupSteps& operator=(const CStartupSteps&) = delete;

  // Reads the settings and posts the first loading step; false when the
  // settings cannot be read (the program then ends).
  bool Begin();

  bool IsDataLoaded() const noexcept { return m_loaded; }

private:
  bool ReadSettings();
  void OnLoadGlobal(WPARAM wParam, LPARAM lParam);
  void Fail(const char* text);

  SmartPtr<CUIManager> m_shell;
  ky_string m_settingsFile;
  ky_string m_globalsFolder;
  std::int32_t m_language = 0;
  bool m_displayErrors = false;
  bool m_directDraw = true;
  bool m_inWindow = false;
  bool m_loaded = false;
  UINT m_loadMessage = 0;
  int m_loadHandler = 0;
  SmartPtr<IDBenvironment> m_environment;
};
