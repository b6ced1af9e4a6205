// Loading a game into the server and saving it.
#include "Server/Logic/CKelServerLogicCore.h"

#include "Base/Random.h"
#include "Base/Strings/CodePage.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Platform/Os/FileHandles.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Scenario/Visitors/Info/CVisitorInfoCurrentTurn.h"
#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"
#include "Scenario/Visitors/Info/CVisitorInfoRaceOrder.h"
#include "Server/Logic/SaveGameName.h"
#include "Server/Rules/Fog.h"
#include "Server/Thread/ServerEnvironment.h"

#include <algorithm>
#include <string>

namespace
{
// The longest path of a saved game: what a game's file name holds.
constexpr int kMaxSavePath = 260;

// Every race leaves its place: each position from the second on exchanges
// with one before it.
void ShuffleRaceOrder(CScenarioInfo::RaceOrder* races)
{
  for (std::size_t i = 1; i < races->size(); ++i)
  {
    const auto j = static_cast<std::size_t>(Random(static_cast<int>(i)));
    std::swap((*races)[i], (*races)[j]);
  }
}

void FillRandomState(CSaveDescriptionBlock* block)
{
  int index = 0;
  uint32_t table[kRandomTableSize];
  GetRandomState(&index, table);
  int32_t words[CSaveDescriptionBlock::kRandomWords];
  std::copy(std::begin(table), std::end(table), words);
  block->SetRandomState(index, words);
}

std::string IdText(const CKelmoraID& id)
{
  char text[11];
  return id.ToString(text);
}
}

bool CKelServerLogicCore::LoadFromDatabase(const CKelmoraID& scenarioId, const CKelmoraID& campaignId,
                                           bool newGame)
{
  ServerLog("SERVER: Loading scenario %s, campaign %s from db", IdText(scenarioId).c_str(),
            IdText(campaignId).c_str());
  CKelStreamEnvDB env(&scenarioId, 1, GetServerScenariosFolder());
  return ReadScenario(&env, scenarioId, campaignId, newGame, nullptr);
}

bool CKelServerLogicCore::LoadFromSaveFile(const char* path, const CKelmoraID& campaignId, bool newGame,
                                           bool random)
{
  CKelmoraID scenarioId = CKelmoraID::Invalid();
  CSaveDescriptionBlock block;
  const bool headerRead = ReadSaveFileHeader(path, &scenarioId, block.Data());
  ServerLog("SERVER: Loading scenario %s, campaign %s from file %s", IdText(scenarioId).c_str(),
            IdText(campaignId).c_str(), path != nullptr ? path : "");
  if (headerRead && !newGame && !random)
  {
    block.RestoreRandomState();
  }
  CKelStreamEnvFile env(path, &scenarioId);
  return ReadScenario(&env, scenarioId, campaignId, newGame, headerRead ? block.AiArea() : nullptr);
}

bool CKelServerLogicCore::ReadScenario(IKelmoraStreamEnv* env, const CKelmoraID& scenarioId,
                                       const CKelmoraID& campaignId, bool newGame,
                                       const unsigned char* savedAiData)
{
  // A scenario that fails to load leaves the one loaded before as it was.
  auto map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
  const char* reason = env->GetError();
  const bool read = reason == nullptr && map->Stream(env);
  if (!read)
  {
    reason = env->GetError();
    ServerLog("SERVER: Failure to load scenario '%s'\n        %s\n", IdText(scenarioId).c_str(),
              reason != nullptr ? reason : "");
    return false;
  }
  m_map = std::move(map);
  if (newGame)
  {
    PrepareNewGame(campaignId);
  }
  LogInconsistencies("loaded");
  BuildPlayerSlots();
  SetSavedAiData(savedAiData);
  return true;
}

void CKelServerLogicCore::LogInconsistencies([[maybe_unused]] const char* when) const
{
#ifndef NDEBUG
  // Debug builds walk the whole scenario for links its objects disagree on.
  if (m_map)
  {
    for (const std::string& line : ListScenarioInconsistencies(*m_map))
    {
      ServerLog("SERVER: Scenario %s inconsistent: %s", when, line.c_str());
    }
  }
#endif
}

void CKelServerLogicCore::PrepareNewGame(const CKelmoraID& campaignId)
{
  CKelmoraScenarioMap* map = m_map.get();
  ApplyInfoCurrentTurn(CTurnNumber(0), map, 1);
  ApplyInfoCampaign(campaignId, map, 1);
  ApplyInfoDifficulty(LDifficultyLevel::L_EASY, map, 1);
  if (const CScenarioInfo* info = GetScenarioInfo(map))
  {
    CScenarioInfo::RaceOrder races = info->GetRaceOrder();
    ShuffleRaceOrder(&races);
    ApplyInfoRaceOrder(races, map, 1);
  }
  if (const CKelPlayerList* players = GetPlayerList(map))
  {
    for (const CKelmoraID& player : *players)
    {
      RefogPlayer(map, player);
    }
  }
}

void CKelServerLogicCore::BuildPlayerSlots()
{
  m_slots.Clear();
  const CScenarioInfo* info = m_map ? GetScenarioInfo(m_map.get()) : nullptr;
  if (info == nullptr)
  {
    return;
  }
  // The realms of a game under way (a saved game loaded) have been played:
  // each keeps its own name, face and lord for whoever takes it.
  const bool underWay = info->GetCurrentTurn().Get() != 0;
  for (const LRaceCategory& race : info->GetRaceOrder())
  {
    const CKelPlayer* player = FindPlayerByRace(race, m_map.get());
    if (player == nullptr)
    {
      continue;
    }
    PlayerSlot slot(*player->GetId(), race);
    slot.played = underWay;
    RefreshSlotFromPlayer(slot);
    m_slots.Add(slot);
  }
}

bool CKelServerLogicCore::WriteSaveFile(const std::string& path, const CSaveDescriptionBlock& block,
                                        std::string* reason) const
{
  // The save is written to a file of its own beside the one it replaces and
  // takes that one's place only when all of it was written, so a failed save
  // leaves the earlier save of the same name as it was.
  const std::string written = path + ".part";
  bool saved = false;
  {
    CKelStreamEnvFile env(written.c_str(), m_map->GetScenarioId(), static_cast<const void*>(block.Data()),
                          IsNetworkGame());
    saved = env.GetError() == nullptr && m_map->Stream(&env) && env.GetError() == nullptr;
    if (!saved && env.GetError() != nullptr)
    {
      *reason = env.GetError();
    }
  }
  if (saved && !OsReplaceFile(written.c_str(), path.c_str()))
  {
    *reason = "Error replacing file '" + path + "'";
    saved = false;
  }
  if (!saved)
  {
    OsDeleteFile(written.c_str());
  }
  return saved;
}

bool CKelServerLogicCore::SaveGame(const char* fileName, uint32_t clientId)
{
  const CScenarioInfo* info = m_map ? GetScenarioInfo(m_map.get()) : nullptr;
  const char* folder = GetServerSaveGameFolder();
  SaveGameName name;
  if (info == nullptr || !MakeSaveGameName(fileName, folder, kMaxSavePath, &name))
  {
    ServerLog("SERVER: Refused to save the game as '%s'", fileName != nullptr ? fileName : "");
    return false;
  }
  // The game's text is ANSI; file names on disk are UTF-8.
  const std::string path = std::string(folder) + "/" + AnsiToUtf8(name.fileName.c_str());

  CSaveDescriptionBlock block;
  FillRandomState(&block);
  block.SetScenarioInfo(*info);
  if (PlayerSlot* slot = FindSlotByClient(clientId))
  {
    const CKelPlayer* player = FindSlotPlayer(*slot);
    block.SetPlayerName(player != nullptr ? player->GetName() : "");
    block.SetPlayerRace(slot->race.GetId());
    block.SetPlayerLord(slot->lord.GetId());
    block.SetPlayerFace(player != nullptr ? player->GetFace() : slot->face);
  }
  NotifyAis(block.AiArea());

  LogInconsistencies("saved");
  std::string reason;
  const bool saved = WriteSaveFile(path, block, &reason);
  if (!saved)
  {
    ServerLog("SERVER: Failure saving game '%s'\n        %s\n", IdText(*m_map->GetScenarioId()).c_str(),
              reason.c_str());
  }
  if (name.answered)
  {
    CCmdGameSavedMsg answer(saved ? 1 : 0, easy_string(name.bareName.c_str()));
    SendToPlayers(answer);
  }
  return true;
}
