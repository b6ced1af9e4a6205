/*
 * Runs the start-up as a chain driven by the message loop. Begin reads the settings, makes the
 * display and opens the database environment, each step using members filled by the one before,
 * then posts the load message. OnLoadGlobal does one loading step per message and posts the
 * message again while the loader has more to do, so the loop gets control back between steps. A
 * failure in either method goes through Fail, which asks the loop to quit with code 1.
 */
#include "App/CStartupSteps.h"

#include "App/GameLog.h"
#include "App/InitDisplay.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Loading/CGlobalData.h"
#include "Platform/Os/PrivateProfile.h"
#include "Platform/Os/WindowMessages.h"

#include <string>

namespace
{
constexpr std::uint32_t kFolderLength = 260;

ky_string ReadSettingText(const char* section, const char* key, const char* file)
{
  // The size passed includes the terminator, so a value keeps at most 259 characters and a longer
  // one is cut.
  char value[kFolderLength] = {};
  GetPrivateProfileString(section, key, "", value, sizeof value, file);
  return ky_string(value);
}

// A flag is "0" or "1"; any other text and a missing key give the default.
bool ReadSettingFlag(const char* section, const char* key, bool byDefault, const char* file)
{
  const ky_string value = ReadSettingText(section, key, file);
  if (value.Length() == 1 && (value.c_str()[0] == '0' || value.c_str()[0] == '1'))
    return value.c_str()[0] == '1';
  return byDefault;
}
}

CStartupSteps::CStartupSteps(SmartPtr<CUIManager> shell, const char* settingsFile)
    : m_shell(std::move(shell)), m_settingsFile(settingsFile ? settingsFile : "")
{
  m_loadMessage = RegisterNamedMessage("KEL_LOADGLOBAL");
  // The handler keeps a bare pointer to this object, so the destructor has to take it out of the
  // shell again.
  m_loadHandler = m_shell->AddMsgHandler(
      m_loadMessage, new CMsgHandlerTempl<CStartupSteps>(this, &CStartupSteps::OnLoadGlobal));
}

CStartupSteps::~CStartupSteps()
{
  if (m_loadHandler)
    m_shell->RemoveMsgHandler(m_loadMessage, m_loadHandler);
}

bool CStartupSteps::Begin()
{
  WriteLogBanner("zorvath");
  if (!ReadSettings())
  {
    Fail("Error reading settings file");
    return false;
  }
  if (!InitDisplay(m_shell->GetWindow(), m_directDraw, m_inWindow))
  {
    Fail("Display: cannot create the primary display");
    return false;
  }
  m_environment.Reset(OpenDbEnvironment("Kelmora"));
  if (!m_environment)
  {
    Fail("DB: Cannot open the database environment");
    return false;
  }
  WriteLog("Loading global game data");
  m_shell->PostMessage(m_loadMessage, 0, 0);
  return true;
}

bool CStartupSteps::ReadSettings()
{
  const char* file = m_settingsFile.c_str();
  m_globalsFolder = ReadSettingText("Installation", "globals", file);
  // Read before any check can fail, so that Fail already knows whether to show a box when the
  // settings are rejected.
  m_displayErrors = GetPrivateProfileInt("Zorvath", "DisplayErrors", 0, file) == 1;
  m_directDraw = ReadSettingFlag("Zorvath", "DDraw", true, file);
  m_inWindow = ReadSettingFlag("Zorvath", "InWindow", false, file);
  const ky_string language = ReadSettingText("Zorvath", "Language", file);
  if (m_globalsFolder.Length() == 0 || language.Length() == 0)
    return false;
  // The values 0 to 2 pass; a missing number gives -1 and fails like 3 would.
  m_language = GetPrivateProfileInt("Zorvath", "Language", -1, file);
  return m_language >= 0 && m_language <= 2;
}

void CStartupSteps::OnLoadGlobal(WPARAM, LPARAM)
{
  const GlobalLoadResult result = LoadGlobalData(m_globalsFolder.c_str(), m_environment.Get(), m_language);
  // A positive code means more steps remain, zero that loading is done, a negative one that it
  // failed with a message.
  if (result.code > 0)
  {
    m_shell->PostMessage(m_loadMessage, 0, 0);
    return;
  }
  if (result.code < 0)
  {
    Fail(result.message.c_str());
    return;
  }
  m_loaded = true;
  m_environment.Reset();
  WriteLog("Global game data loaded");
  WriteLog("Start-up is complete as far as it is built: the menus come later");
}

void CStartupSteps::Fail(const char* text)
{
  // The log comes first because the box waits for the user. PostQuitMessage only queues the quit,
  // so the callers must return right after Fail.
  WriteLog(text);
  if (m_displayErrors)
    m_shell->MessageBox(text, MB_OK | MB_ICONERROR);
  PostQuitMessage(1);
}
