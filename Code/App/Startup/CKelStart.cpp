/*
 * Runs the start of the program as a chain of callbacks: intro, loading screen, game data, late
 * pictures and campaign, menus. The data steps are driven by one posted message that posts itself
 * again after each step that leaves more to do, so the message loop keeps running between steps.
 * The worker's answers have to be taken in order: the data steps first, then the terrain, then the
 * pictures. A failed step posts nothing further and ends the program through ReportStartupError.
 */
#include "App/Startup/CKelStart.h"

#include "App/Shell/CKelmora.h"
#include "App/Startup/CGlobalDataWorker.h"
#include "App/Startup/CProgressGlob.h"
#include "App/Startup/CStartupPictures.h"
#include "App/Startup/StartupErrors.h"
#include "App/Startup/StartupLoaders.h"
#include "App/Video/CIntroAnim.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "ImgLib/Images/ImgLoadResult.h"
#include "Interface/CInterfManager.h"
#include "Platform/Dbase/CDbfResolvePass.h"

CKelStart::CKelStart()
    : m_shell(CUIManager::Get()), m_globalData(CKelmora::GetInstance().TakeGlobalDataWorker())
{
}

CKelStart::~CKelStart()
{
  // The handler calls back through a plain pointer to this object, so it has to be gone before the
  // object is.
  RemoveLoadHandler();
  // Still set only when the load did not reach OnEndLoadGlobal, for instance after a failed step.
  if (m_loading)
    if (CInterfManager* manager = CInterfManager::Find())
      manager->HideInterface(m_loading.get());
}

void CKelStart::PlayIntro()
{
  CKelmora& application = CKelmora::GetInstance();
  application.SetQuitConfirm(false);
  if (!application.GetSettings().GetIntro())
  {
    // Without an intro the same end function is called directly, which also turns the quit
    // question back on.
    OnIntroEnd();
    return;
  }
  m_intro = std::make_unique<CIntroAnim>("Intro", [this] { OnIntroEnd(); });
}

void CKelStart::OnIntroEnd()
{
  CKelmora::GetInstance().SetQuitConfirm(true);
  // The intro ends from its own idle handler.
  DeleteLater(m_intro.release());
  StartLoadGlobal();
}

void CKelStart::StartLoadGlobal()
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  if (!manager || !m_shell)
    return;
  m_loading = std::make_unique<CProgressGlob>(manager->GetScreenRect());
  m_loading->SetTotal(3);
  manager->ShowInterface(m_loading.get());
  m_loadMessage = RegisterNamedMessage("KEL_LOADGLOBAL");
  m_loadHandler =
      m_shell->AddMsgHandler(m_loadMessage, new CMsgHandlerTempl<CKelStart>(this, &CKelStart::OnLoadGlobal));
  m_started = false;
  m_shell->PostMessage(m_loadMessage, 0, 0);
}

void CKelStart::OnLoadGlobal(WPARAM, LPARAM)
{
  if (!m_started)
  {
    // The loading screen is drawn before the first step.
    m_started = true;
    // Posted rather than called, so that messages already waiting are handled first.
    m_shell->PostMessage(m_loadMessage, 0, 0);
    return;
  }
  const CKelSettings& settings = CKelmora::GetInstance().GetSettings();
  if (!m_globalData)
    m_globalData = CGlobalDataWorker::Start(settings);
  const GlobalLoadResult result = m_globalData->NextStep();
  // Above 0 more steps remain and the message is posted again; 0 means the data is complete; below
  // 0 the step failed and its message is reported.
  if (result.code > 0)
    m_shell->PostMessage(m_loadMessage, 0, 0);
  else if (result.code == 0)
    OnEndLoadGlobal();
  else
    ReportStartupError(result.message.c_str(), settings.GetDisplayErrors());
}

void CKelStart::RemoveLoadHandler()
{
  if (m_loadHandler && m_shell)
    m_shell->RemoveMsgHandler(m_loadMessage, m_loadHandler);
  // Cleared so that a second call, from the destructor after a finished load, removes nothing.
  m_loadHandler = 0;
  m_loadMessage = 0;
}

void CKelStart::OnEndLoadGlobal()
{
  if (SmartPtr<CInterfManager> manager = CInterfManager::Get())
    if (manager->GetTopInterface() == m_loading.get())
      manager->HideTopInterface();
  // Releasing the pointer also makes GetLoadingScreen return null and leaves the destructor
  // nothing to hide.
  DeleteLater(m_loading.release());
  RemoveLoadHandler();

  CKelmora& application = CKelmora::GetInstance();
  CDbfResolvePass pass; // the picture tables' folders, followed once
  const char* failure = nullptr;
  // The terrain tiles were loaded by the worker after the data.
  const bool terrain =
      ReportTileDbi(m_globalData->TakeTerrain(), application.GetSettings().GetDisplayErrors());
  // So were the map's pictures and picture tables, installed here in turn.
  const std::unique_ptr<CStartupPictures> pictures = m_globalData->TakePictures();
  // Both late answers are out by now and the pictures belong to this function, so the worker can
  // go before they are installed.
  m_globalData.reset();
  if (!terrain || !application.LoadIsoImgs(*pictures))
    failure = "CKelStart::OnEndLoadGlobal: LoadTerrainImgs";
  else if (!application.LoadImgData(*pictures))
    failure = "CKelStart::OnEndLoadGlobal: LoadImgData";
  else if (!application.LoadCampaign())
    failure = "CKelStart::OnEndLoadGlobal: LoadCampaign";
  else if (!application.LoadCapitalData())
    failure = "CKelStart::OnEndLoadGlobal: LoadCapitalData";
  if (failure)
  {
    // Adds the name of the failed step to the log without a box; a terrain failure has already had
    // its own report, with a box if the settings ask for one.
    ReportStartupError(failure, false);
    return;
  }
  StartMenus();
}

void CKelStart::StartMenus()
{
  CKelmora::GetInstance().PostStartMenu();
}
