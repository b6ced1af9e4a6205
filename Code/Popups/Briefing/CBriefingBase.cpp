/*
 * Puts together the briefing page from the phase's object map and shows it in the framed video
 * screen. The constructor asks BriefingText for the words and BriefingVideoName for the clip, then
 * passes both to Build. Without a phase or scenario information both come back empty. The two
 * screens at the end differ only in where GoOn leads.
 */
#include "Popups/Briefing/CBriefingBase.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Units/IUsSoldier.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Briefing/BriefingText.h"
#include "Popups/Video/CFramedVideo.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/UnitLookups.h"
#include "Sound/CKelMusic.h"
#include "Strategic/Texts/ObjectiveTexts.h"

namespace
{
constexpr const char* kDialog = "DLG_SCENARIO_BRIEFING";

// A campaign's chapter after its first: the leader carried over stands in
// the capital.
bool IsLaterChapter(const IKelmoraObjectMap* map, const CScenarioInfo& info)
{
  // The list is held in a local so that it stays alive while the campaign found in it is used.
  SmartPtr<CampaignList> campaigns = GetCampaignList();
  const CKelCampaign* campaign = campaigns ? campaigns->Find(info.GetCampaignId()) : nullptr;
  if (campaign == nullptr || map->GetScenarioId() == nullptr)
  {
    return false;
  }
  const auto entry = campaign->FindScenario(*map->GetScenarioId());
  // End means the scenario is not in the campaign and Begin that it opens it; the second entry is
  // the first to count as later.
  return entry != campaign->End() && entry != campaign->Begin();
}

// The leader of the player's capital with his level and experience: in a
// later chapter, the one carried over from the last.
ky_string CapitalLeaderLine(const IKelmoraObjectMap* map, const CKelmoraID* player)
{
  const CCapital* capital = player != nullptr ? GetPlayerCapital(*player, map) : nullptr;
  const CKelStack* stack = capital != nullptr ? FindObjectAs<CKelStack>(map, capital->GetStackId()) : nullptr;
  const CKelUnit* leader = stack != nullptr ? FindObjectAs<CKelUnit>(map, stack->GetLeaderId()) : nullptr;
  // Each lookup above runs only when the one before found something. Testing the soldier alone
  // also covers the leader, which relies on GetUnitSoldier giving null for a null unit.
  const IUsSoldier* soldier = GetUnitSoldier(leader);
  if (soldier == nullptr)
  {
    return {};
  }
  ky_string line(InterfText(CKelmoraID("X005TA0698")));
  ReplacePlaceholder(line, "%NAME%", leader->GetName() != nullptr ? leader->GetName() : "");
  ReplacePlaceholderInt(line, "%LEVEL%", soldier->GetLevel());
  ReplacePlaceholderInt(line, "%XP%", leader->GetXp());
  ReplacePlaceholderInt(line, "%NEXT%", soldier->GetXpNext());
  return line;
}

// The name, the description, the chapter's story and the objective; in a
// campaign's later chapter, the leader carried over.
ky_string BriefingText(const CPhaseGame* phase)
{
  ky_string text;
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  // Asked even with a null map; the test below then covers the phase and the map as well, both of
  // which are used without further checks.
  const CScenarioInfo* info = GetScenarioInfo(map);
  if (info == nullptr)
  {
    return text;
  }
  ky_string objective;
  ky_string line(InterfText(CKelmoraID("X005TA0517")));
  ReplacePlaceholder(line, "%DESC%", ObjectiveText(map, phase->GetPlayerId(), objective).c_str());
  text = BriefingPageText(info->GetName(), info->GetDescription(), info->GetBriefing(), line);
  if (IsLaterChapter(map, *info))
  {
    const ky_string leader = CapitalLeaderLine(map, phase->GetPlayerId());
    // An empty line means some link from player to leader was missing, and no line break is added
    // for it.
    if (!leader.IsEmpty())
    {
      text += EndLine();
      text += leader;
    }
  }
  return text;
}

std::string BriefingVideoName(const CPhaseGame* phase)
{
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CScenarioInfo* info = GetScenarioInfo(map);
  // The scenario's id is tested as well because the lookup below dereferences it.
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
  // The text is a temporary that lives until this statement ends, so its pointer holds only during
  // Build. GoOn does not yet reach the derived screens' versions while this constructor runs.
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
  // The map comes first, then the race music, which the opening briefing does not ask for here.
  // Both calls use the local pointer, so no member of this screen is read once the switch has
  // begun.
  phase->ShowStrategic();
  phase->PlayRaceMusic();
}
