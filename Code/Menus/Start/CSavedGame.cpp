/*
 * Loads a save file's description block and turns its raw fields into the race, lord, portrait and
 * campaign that a start needs. Read fills the block and hands over to Check, and a block filled
 * through GetBlock can enter at Check directly. Checked stops at its first fault, so the members
 * behind that point keep what an earlier check left; they count only after a success.
 */
#include "Menus/Start/CSavedGame.h"

#include "Client/Messages/MessageEnums.h"
#include "Scenario/Storage/SaveFileHeader.h"

CSavedGame::CSavedGame() : m_block(std::make_unique<CSaveDescriptionBlock>()) {}

CSavedGame::~CSavedGame() = default;

bool CSavedGame::Read(const char* path)
{
  m_path = path != nullptr ? path : "";
  m_block->Clear();
  CKelmoraID scenario;
  // The reader refuses a short file and a header it does not know; the
  // block's texts are read bounded by their fields.
  if (path == nullptr || !ReadSaveFileHeader(path, &scenario, m_block->Data()))
  {
    // Cleared a second time so that nothing the reader may have stored before it failed stays in
    // the block.
    m_block->Clear();
    m_fault = Fault::Unreadable;
    return false;
  }
  return Check();
}

bool CSavedGame::Check()
{
  m_fault = Checked();
  return m_fault == Fault::None;
}

CSavedGame::Fault CSavedGame::Checked()
{
  m_campaign = m_block->GetCampaign();
  if (!m_campaign.IsValid())
    return Fault::UnknownCampaign;
  const int32_t count = m_block->GetRaceCount();
  if (count < 1 || count > CSaveDescriptionBlock::kMaxRaces)
    return Fault::BadRaceCount;
  // Stored only once the range is proven, so a count of 0 or 5 leaves the former value standing.
  m_raceCount = static_cast<int>(count);
  m_race = FindRaceCategory(m_block->GetPlayerRace());
  if (!m_race.IsBound())
    return Fault::UnknownRace;
  const LLordCategory lord = FindLordCategory(m_block->GetPlayerLord());
  const LLordCategory* const lords[] = {&LLordCategory::L_WARRIOR, &LLordCategory::L_MAGE,
                                        &LLordCategory::L_DIPLOMAT};
  // The index is the position in the table above, so a diplomat gives 2; -1 stays when nothing
  // matches. The table's order must agree with CSinglePlayLaunch::LordOf, which turns the index
  // back into a category.
  m_lord = -1;
  for (int i = 0; i < 3; ++i)
    if (lord.IsBound() && lord == *lords[i])
      m_lord = i;
  if (m_lord < 0)
    return Fault::UnknownLord;
  const int32_t face = m_block->GetPlayerFace();
  if (face < 0 || face > 3)
    return Fault::BadPortrait;
  m_portrait = static_cast<int>(face);
  return Fault::None;
}

const char* CSavedGame::FaultText(Fault fault)
{
  switch (fault)
  {
  case Fault::None:
    return "none";
  case Fault::Unreadable:
    return "the header cannot be read";
  case Fault::UnknownCampaign:
    return "the campaign is not known";
  case Fault::BadRaceCount:
    return "the number of races is out of range";
  case Fault::UnknownRace:
    return "the saving player's race is not known";
  case Fault::UnknownLord:
    return "the saving player's lord is not known";
  case Fault::BadPortrait:
    return "the saving player's portrait is out of range";
  }
  return "";
}

std::string CSavedGame::GetPlayerName() const
{
  return m_block->GetPlayerName().c_str();
}

std::string CSavedGame::GetScenarioName() const
{
  return m_block->GetName().c_str();
}
