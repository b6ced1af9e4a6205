#include "Popups/Briefing/CBriefingBase.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Video/CFramedVideo.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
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

CBriefingBase::CBriefingBase(CPhaseGame* phase)
    : CFramedVideoScreen(kDialog, phase,
                         SFramedVideoControls{"BTN_CONTINUE", "BTN_REPLAY", "IMG_BRIEFING_SMACK",
                                              "TXT_TEXT_SCROLL", "BTN_TEXT_UP", "BTN_TEXT_DOWN"}),
      m_phase(phase)
{
  Build(BriefingText(phase).c_str(), BriefingVideoName(phase));
}

void CBriefingInterf::GoOn()
{
  if (CPhaseGame* phase = GetPhaseGame())
  {
    phase->ShowStrategicFirst();
  }
}

void CBriefingInGame::GoOn()
{
  CPhaseGame* phase = GetPhaseGame();
  if (phase == nullptr)
  {
    return;
  }
  phase->ShowStrategic();
  phase->PlayRaceMusic();
}
