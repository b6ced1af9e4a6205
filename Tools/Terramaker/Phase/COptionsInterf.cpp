/*
 * Connects the buttons of the options popup to the editing phase and to the scroll settings.
 * Saving and quitting are passed on to the phase and do nothing without one; closing works without
 * it, as it needs only the engine, the settings and the opening task.
 */
#include "Terramaker/Phase/COptionsInterf.h"

#include "Engine/Map/CIsoEngine.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupCursor.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Phase/CPhase.h"

namespace terramaker
{
namespace
{
constexpr const char* kOptionsPopupDialog = "DLG_OPTIONS";
constexpr std::int32_t kOptionsEnter = 13;
constexpr std::int32_t kOptionsEscape = 27;
}

COptionsInterf::COptionsInterf(ITask* openingTask, CPhase* phase)
    : CPopupInterf(kOptionsPopupDialog, 0), m_task(openingTask), m_phase(phase)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_SAVE", kOptionsPopupDialog,
             new CButtonIntHandlerTempl<COptionsInterf>(this, &COptionsInterf::OnSave));
  // Quit answers to Escape (27) and close to Enter (13); save is bound without a key.
  BindButton(dialog, "BTN_QUIT", kOptionsPopupDialog,
             new CButtonIntHandlerTempl<COptionsInterf>(this, &COptionsInterf::OnQuit), kOptionsEscape);
  BindButton(dialog, "BTN_CLOSE", kOptionsPopupDialog,
             new CButtonIntHandlerTempl<COptionsInterf>(this, &COptionsInterf::OnClose), kOptionsEnter);
}

COptionsInterf::~COptionsInterf() = default;

void COptionsInterf::OnSave()
{
  if (m_phase != nullptr)
    m_phase->Save(true);
}

void COptionsInterf::OnQuit()
{
  if (m_phase != nullptr)
    m_phase->LeaveToMenus();
}

// The map scrolls at once from now on, in this and later sessions.
void COptionsInterf::OnClose()
{
  // The engine may be absent, so only the running map's delay depends on it; the stored setting is
  // written either way.
  if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->SetScrollDelay(0);
  EditorApp::Get().GetSettings().SetScrollSpeed(0);
  // Kept last: closing ends the task that owns this popup.
  ClosePopup(m_task);
}

void COptionsInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  *result = nullptr;
  CPopupInterf::FindCursor(result, point);
  // The fallback is asked only when the base class left the result null, so a control's own cursor
  // wins.
  if (*result == nullptr)
    *result = FindOwnOrArrowCursor(*this, point);
}
}
