/*
 * Builds a save description block from the test's fields, with defaults for those left unset, and
 * writes it to disk behind a save file header. Damage goes in last: a raw race count is patched
 * over the block's bytes after the setters have run, and the file is cut once written.
 */
#include "SavedGameFile.h"

#include "Base/Files/CStdFile.h"
#include "Data/Enums/Enumerations.h"
#include "Platform/Os/FileHandles.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"

#include <filesystem>
#include <memory>

namespace zvtest
{
bool WriteSavedGame(const std::string& path, const SSavedGameFields& fields)
{
  auto block = std::make_unique<CSaveDescriptionBlock>();
  block->SetName(fields.name.c_str());
  block->SetDescription(fields.description.c_str());
  block->SetPlayerName(fields.player.c_str());
  block->SetCampaign(fields.campaign);
  std::vector<int32_t> races = fields.races;
  if (races.empty())
    races = {LRaceCategory::L_HUMAN.GetId(), LRaceCategory::L_UNDEAD.GetId()};
  block->SetRaces(races.data(), static_cast<int>(races.size()));
  // Any negative value picks the default, while an unknown id such as 777 is written as it is.
  block->SetPlayerRace(fields.playerRace >= 0 ? fields.playerRace : races.front());
  block->SetPlayerLord(fields.playerLord >= 0 ? fields.playerLord : LLordCategory::L_WARRIOR.GetId());
  block->SetPlayerFace(fields.playerFace);
  block->SetCurrentTurn(fields.turn);
  block->SetGameDifficulty(LDifficultyLevel::L_AVERAGE.GetId());
  if (fields.raceCount)
  {
    // A damaged count: written over the field as it is.
    const int32_t count = *fields.raceCount;
    // Low byte first: -5 becomes FB FF FF FF.
    for (std::size_t i = 0; i < 4; ++i)
      block->Data()[CSaveDescriptionBlock::kRaceCountOffset + i] =
          static_cast<unsigned char>((static_cast<uint32_t>(count) >> (8 * i)) & 0xFF);
  }
  {
    // The inner scope ends the file object's life before the file is resized through its path.
    CStdFile file;
    if (!file.Open(path.c_str(), false, false, CREATE_ALWAYS) ||
        !WriteSaveFileHeader(file, CKelmoraID("S001SC0000"), block->Data(), fields.networkGame))
      return false;
  }
  if (fields.cutTo != 0)
    std::filesystem::resize_file(path, fields.cutTo);
  return true;
}
}
