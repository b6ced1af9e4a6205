/*
 * Writes a failure to the log first, so the text is kept even when no shell exists to show the
 * box.
 */
#include "App/Startup/StartupErrors.h"

#include "App/GameLog.h"
#include "App/Shell/CKelmora.h"
#include "Base/Shell/CUIManager.h"

void LogError(const char* text, bool show)
{
  WriteLog(text);
  if (!show)
    return;
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->MessageBox(text, MB_OK | MB_ICONERROR);
}

void ReportStartupError(const char* text, bool show)
{
  LogError(text, show);
  CKelmora::GetInstance().Quit();
}
