#include "Popups/Briefing/CBriefingBase.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Video/CFramedVideo.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Sound/CKelMusic.h"
#include "Strategic/Texts/ObjectiveTexts.h"

namespace
{
constexpr const char* kDialog = "DLG_SCENARIO_BRIEFING";

// The name, the description and the objective.
ky_string BriefingText(const CPhaseGame* phase)
{
  ky_string text;
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CScenarioInfo* info = GetScenarioInfo(map);
  if (info == nullptr)
  {
    return text;
  }
  text = info->GetName();
  text += EndLine();
  text += EndLine();
  text += info->GetDescription();
  ky_string objective;
  ky_string line(InterfText(CKelmoraID("X005TA0517")));
  ReplacePlaceholder(line, "%DESC%", ObjectiveText(map, phase->GetPlayerId(), objective).c_str());
  text += line;
  return text;
}

std::string BriefingVideoName(const CPhaseGame* phase)
{
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CScenarioInfo* info = GetScenarioInfo(map);
  if (info == nullptr || map->GetScenarioId() == nullptr)
  {
    return {};
  }
  return FindScenarioVideos(info->GetCampaignId(), *map->GetScenarioId()).briefing;
}
}

CBriefingBase::CBriefingBase(CPhaseGame* phase) : CKelFullScreenInterf(kDialog, phase), m_phase(phase)
{
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
  {
    music->Stop();
  }
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CONTINUE", kDialog,
             new CButtonIntHandlerTempl<CBriefingBase>(this, &CBriefingBase::OnContinue), kEnterKey);
  CButtonInterf* replay =
      BindButton(dialog, "BTN_REPLAY", kDialog,
                 new CButtonIntHandlerTempl<CBriefingBase>(this, &CBriefingBase::OnReplay), kSpaceKey);
  RECT frame{0, 0, 0, 0};
  if (CInterface* picture = dialog != nullptr ? dialog->FindControl("IMG_BRIEFING_SMACK") : nullptr)
  {
    frame = picture->GetRect();
    dialog->DeleteControl("IMG_BRIEFING_SMACK");
  }
  m_text = ReplaceByScrollText(
      dialog, "TXT_TEXT_SCROLL", "BTN_TEXT_UP", "BTN_TEXT_DOWN", BriefingText(phase).c_str(),
      new CEraseBgHandlerTempl<CKelFullScreenInterf>(this, &CKelFullScreenInterf::EraseBackground));
  m_video = std::make_unique<CFramedVideo>(*this, frame, replay, BriefingVideoName(phase).c_str());
}

CBriefingBase::~CBriefingBase() = default;

void CBriefingBase::Draw(IDisplay* display)
{
  CKelFullScreenInterf::Draw(display);
  m_video->Draw(display);
}

int CBriefingBase::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  const int handled = CKelFullScreenInterf::OnKey(key, keyData);
  if (key == kEscapeKey)
  {
    OnContinue();
    return 1;
  }
  return handled;
}

void CBriefingBase::OnActivate(bool active, bool byApplication)
{
  CKelFullScreenInterf::OnActivate(active, byApplication);
  m_video->SetActive(active);
}

void CBriefingBase::OnReplay()
{
  m_video->Replay();
}

void CBriefingBase::OnContinue()
{
  if (CButtonInterf* button = GetDialog() != nullptr
                                  ? dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_CONTINUE"))
                                  : nullptr)
  {
    button->SetState(IS_NORMAL);
  }
  m_video->Stop();
  Continue();
}

void CBriefingInterf::Continue()
{
  if (CPhaseGame* phase = GetPhaseGame())
  {
    phase->ShowStrategicFirst();
  }
}

void CBriefingInGame::Continue()
{
  CPhaseGame* phase = GetPhaseGame();
  if (phase == nullptr)
  {
    return;
  }
  phase->ShowStrategic();
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
  {
    music->PlayMapMusic();
  }
}
