#include "Menus/Start/CGameMenus.h"

#include "App/GameLog.h"
#include "App/Phases/CPhaseEndGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "Base/Settings/SettingsPaths.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/CMenuVideos.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CKelmoraMenuApp.h"
#include "Menus/Start/MenuClipFile.h"

CGameMenus::CGameMenus(CKelmora& application) : m_app(std::make_unique<CKelmoraMenuApp>(application))
{
  // The menu clips come from "menus.ff" in the interface folder; a clip it
  // lacks is reported once, and its transition counts as ended or its
  // background stays black.
  const std::string clips = ComposePath(application.GetSettings().GetInterfFolder(), "menus.ff");
  m_screens = std::make_unique<CMenuScreens>(
      *m_app, std::make_unique<CMenuVideos>(MenuClipOpener(clips),
                                            [](const std::string& line)
                                            {
                                              // The log ends each line itself.
                                              std::string text = line;
                                              while (!text.empty() && text.back() == '\n')
                                                text.pop_back();
                                              WriteLog(text.c_str());
                                            }));
  m_app->SetPhase(&m_screens->Phase());
  m_app->RestartMenuMusic();
}

CGameMenus::~CGameMenus()
{
  m_app->SetPhase(nullptr);
  m_screens.reset();
  m_app.reset();
}

void CGameMenus::Restart()
{
  m_screens->Phase().Restart(true, false);
}

void CGameMenus::StartQuickLobby()
{
  m_screens->Phase().StartQuickLobby();
}

void CGameMenus::StartQuickLoad(const std::string& file)
{
  m_screens->Phase().StartQuickLoad(file);
}

void CGameMenus::Install()
{
  CKelmora::SetMenuPhaseMaker([] { return std::make_unique<CGameMenus>(CKelmora::GetInstance()); });
  // The wait on the way back to the menus and while the client waits for
  // the scenario.
  CKelmora::SetWaitScreenMaker([] { return new CWaitInterf; });
  // The wait while the server prepares a campaign's next scenario.
  ScreenMakers::Set(ScreenKind::kWait, [](CPhaseEndGame&) { return new CWaitInterf; });
}
