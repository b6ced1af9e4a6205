#include "Terramaker/Phase/CPhase.h"

#include "App/GameLog.h"
#include "Base/CKelmoraID.h"
#include "Base/Shell/CQuitHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Texts/InterfText.h"
#include "Platform/Os/WindowMessages.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/MapView/CEncyclopediaPopup.h"
#include "Terramaker/MapView/CIsoView.h"
#include "Terramaker/Phase/COptionsInterf.h"
#include "Terramaker/Phase/CTaskScenarioDialog.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Session/ScenarioSaving.h"

namespace terramaker
{
namespace
{
// The tile shown outside the map, and the one used when the content lacks
// it (as in the game).
constexpr const char* kPhaseBorderTile = "BTILE000";
constexpr const char* kPhaseBorderTileSpare = "WAW0000";
constexpr const char* kSavedText = "X001TA0004";
constexpr const char* kNotSavedText = "X001TA0005";
constexpr const char* kSaveChangesText = "X005TA0002";

// The interface text with the scenario's name in its place.
std::string WithScenarioName(const char* textId, const std::string& name)
{
  ky_string text = InterfText(CKelmoraID(textId));
  ReplacePlaceholder(text, "%SCENARIONAME%", name.c_str());
  return text.c_str();
}
}

CPhase::CPhase(EditorSession& session)
    : m_session(session), m_shell(CUIManager::Get()), m_interfaces(CInterfManager::Get())
{
  CreateMapEngine();
  if (m_shell)
    m_quitHandler = m_shell->AddQuitHandler(new CQuitHandlerTempl<CPhase>(this, &CPhase::AskSaveChanges));
  ShowMapPanel();
}

CPhase::~CPhase()
{
  m_question.Close();
  m_message.Close();
  CloseEncyclopedia();
  HidePanel();
  // The panel may still be on the delete-later list: it goes before the
  // engine it draws.
  DrainDeleteLater();
  m_minimap.Reset();
  if (m_engine)
  {
    CPalMap::Release();
    m_engine.Reset();
    CIsoEngine::Destroy();
  }
  if (m_shell && m_quitHandler != 0)
    m_shell->RemoveQuitHandler(m_quitHandler);
}

// The map engine of the scenario's size with the border tile, its minimap
// and the scenario's scene; without the border tile there is no engine.
void CPhase::CreateMapEngine()
{
  const CKelmoraScenarioMap* map = Scenario();
  const CScenarioInfo* info = map != nullptr ? GetScenarioInfo(map) : nullptr;
  const SmartPtr<KelmoraIso> iso = KelmoraIso::Get();
  CKelIsoImageTerrain* border = iso ? iso->GetTile(kPhaseBorderTile) : nullptr;
  if (border == nullptr && iso)
    border = iso->GetTile(kPhaseBorderTileSpare);
  if (info == nullptr || border == nullptr || CIsoEngine::Get())
    return;
  const int side = info->GetMapSize();
  if (!CIsoEngine::Create(side, SmartPtr<C2DImage>(border)))
    return;
  m_engine = CIsoEngine::Get();
  m_engine->EnableAnimation(true);
  m_engine->EnableScrolling(true);
  EditorApp& app = EditorApp::Get();
  m_engine->SetScrollDelay(app.GetSettings().GetScrollSpeed());
  if (CPalMap::Load(m_engine, side, app.GetPalMapStore().Get()))
    m_minimap = CPalMap::Get();
  BuildIsoScene(map, nullptr);
}

CKelmoraScenarioMap* CPhase::GetObjectMap()
{
  return m_session.GetScenarioMap();
}

const CKelmoraScenarioMap* CPhase::Scenario() const
{
  return m_session.GetScenarioMap();
}

std::string CPhase::GetScenarioName() const
{
  const CScenarioInfo* info = Scenario() != nullptr ? GetScenarioInfo(Scenario()) : nullptr;
  return info != nullptr && info->GetName() != nullptr ? info->GetName() : "";
}

bool CPhase::Save(bool showMessage)
{
  CKelmoraScenarioMap* map = GetObjectMap();
  EditorApp& app = EditorApp::Get();
  const SaveResult result = map != nullptr
                                ? SaveSessionScenario(*map, m_session.GetSourcePath(), app.GetStorage())
                                : SaveResult{false, "No scenario"};
  if (result.ok)
    m_modified = 0;
  if (result.ok && showMessage)
    m_message.Tell(WithScenarioName(kSavedText, GetScenarioName()));
  // A failure is always told, once, with its reason, in the editor's own box
  // (the reason is in the log as well): the changes are still only in the
  // editor.
  if (!result.ok)
    m_message.Tell(WithScenarioName(kNotSavedText, GetScenarioName()) + " " + result.error);
  return result.ok;
}

void CPhase::HidePanel()
{
  // The panel may be asking for its successor from one of its own keys.
  RetireEditorView(std::move(m_panel));
}

void CPhase::ShowPanel(EditorPanel panel)
{
  m_panelKind = panel;
  SwitchEditorView(m_panel, *this, panel);
}

ITask* CPhase::MakeOptionsTask(CTaskManager* manager)
{
  return new CTaskOpenInterf<COptionsInterf, CPhase>(manager, this);
}

ITask* CPhase::MakeScenarioDialogTask(CTaskManager* manager, ScenarioDialog which)
{
  auto task = std::make_unique<CTaskScenarioDialog>(manager, *this, which);
  return task->GetDialog() != nullptr ? task.release() : nullptr;
}

void CPhase::ShowEncyclopedia(const CKelmoraID& id, int flags)
{
  CEncyclopediaPopup::ShowObject(id, GetObjectMap(), flags);
}

void CPhase::CloseEncyclopedia()
{
  CEncyclopediaPopup::Close();
}

// Asks whether to save the changes: No forgets them and goes on, Yes goes
// on once they are saved, Cancel stays on the map with the changes kept. A
// save that fails tells why and stays, with the scenario still modified.
void CPhase::AskThen(std::function<void()> then)
{
  m_question.AskOrCancel(WithScenarioName(kSaveChangesText, GetScenarioName()),
                         [this, then](bool yes)
                         {
                           if (yes && !Save(false))
                             return;
                           m_modified = 0;
                           then();
                         });
}

void CPhase::LeaveToMenus()
{
  if (!IsModified())
  {
    EditorApp::Get().ShowMainMenu();
    return;
  }
  AskThen([] { EditorApp::Get().ShowMainMenu(); });
}

bool CPhase::AskSaveChanges()
{
  if (!IsModified())
    return true;
  if (!m_question.IsOpen())
    AskThen(
        [this]
        {
          if (m_shell)
            m_shell->PostMessage(WM_CLOSE, 0, 0);
        });
  return false;
}
}
