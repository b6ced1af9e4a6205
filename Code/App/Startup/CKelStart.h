#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Platform/Os/WinTypes.h"

#include <memory>

class CGlobalDataWorker;
class CIntroAnim;
class CProgressGlob;
class CUIManager;

// What runs between the application's initialisation and the first menu:
// the intro video, then the global game data's steps taken one per posted
// "KEL_LOADGLOBAL" behind the loading screen (the application's worker
// loads them from its start; without one, a worker of its own from the
// first step), then the late image, campaign and capital steps, then the
// menus are asked for.
class CKelStart
{
public:
  CKelStart();
  ~CKelStart();
  CKelStart(const CKelStart&) = delete;
  CKelStart& operator=(const CKelStart&) = delete;

  void PlayIntro();
  void StartLoadGlobal();
  // The loading screen while it is shown, else null.
  CProgressGlob* GetLoadingScreen() const { return m_loading.get(); }

private:
  void OnIntroEnd();
  void OnLoadGlobal(WPARAM wParam, LPARAM lParam);
  void OnEndLoadGlobal();
  void StartMenus();
  void RemoveLoadHandler();

  SmartPtr<CUIManager> m_shell;
  UINT m_loadMessage = 0;
  int m_loadHandler = 0;
  bool m_started = false;
  std::unique_ptr<CGlobalDataWorker> m_globalData;
  std::unique_ptr<CIntroAnim> m_intro;
  std::unique_ptr<CProgressGlob> m_loading;
};
