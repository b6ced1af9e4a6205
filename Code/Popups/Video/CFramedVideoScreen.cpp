#include "Popups/Video/CFramedVideoScreen.h"

#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Video/CFramedVideo.h"
#include "Sound/CKelMusic.h"

CFramedVideoScreen::CFramedVideoScreen(const char* dialogName, CPhase* phase,
                                       const SFramedVideoControls& controls)
    : CKelFullScreenInterf(dialogName, phase), m_dialogName(dialogName), m_controls(controls)
{
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
  {
    music->Stop();
  }
}

CFramedVideoScreen::~CFramedVideoScreen() = default;

void CFramedVideoScreen::Build(const char* text, const std::string& video)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, m_controls.goOn, m_dialogName,
             new CButtonIntHandlerTempl<CFramedVideoScreen>(this, &CFramedVideoScreen::OnGoOn), kEnterKey);
  CButtonInterf* replay = BindButton(
      dialog, m_controls.replay, m_dialogName,
      new CButtonIntHandlerTempl<CFramedVideoScreen>(this, &CFramedVideoScreen::OnReplay), kSpaceKey);
  RECT frame{0, 0, 0, 0};
  if (CInterface* picture = dialog != nullptr ? dialog->FindControl(m_controls.frame) : nullptr)
  {
    frame = picture->GetRect();
    dialog->DeleteControl(m_controls.frame);
  }
  m_text = ReplaceByScrollText(
      dialog, m_controls.text, m_controls.up, m_controls.down, text,
      new CEraseBgHandlerTempl<CKelFullScreenInterf>(this, &CKelFullScreenInterf::EraseBackground));
  m_video = std::make_unique<CFramedVideo>(*this, frame, replay, video.c_str());
}

void CFramedVideoScreen::Draw(IDisplay* display)
{
  CKelFullScreenInterf::Draw(display);
  if (m_video)
  {
    m_video->Draw(display);
  }
}

int CFramedVideoScreen::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  const int handled = CKelFullScreenInterf::OnKey(key, keyData);
  if (key == kEscapeKey)
  {
    OnGoOn();
    return 1;
  }
  return handled;
}

void CFramedVideoScreen::OnActivate(bool active, bool byApplication)
{
  CKelFullScreenInterf::OnActivate(active, byApplication);
  if (m_video)
  {
    m_video->SetActive(active);
  }
}

void CFramedVideoScreen::OnReplay()
{
  if (m_video)
  {
    m_video->Replay();
  }
}

void CFramedVideoScreen::OnGoOn()
{
  if (auto* button = FindControlAs<CButtonInterf>(GetDialog(), m_controls.goOn))
  {
    button->SetState(IS_NORMAL);
  }
  if (m_video)
  {
    m_video->Stop();
  }
  GoOn();
}
