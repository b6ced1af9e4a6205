#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/ky_string.h"
#include "Scenario/Storage/AiSaveArea.h"

#include <cstddef>
#include <cstdint>

class CScenarioInfo;

// The description block of a save or export file: what the menus show of a
// scenario without loading it, the saving player, the random generator's
// state and the computer players' memory. Every field sits at a fixed offset;
// texts are NUL-terminated and NUL-padded, integers little-endian. Texts are
// copied in and out bounded by their field, so a damaged block never makes a
// reader run past a field.
class CSaveDescriptionBlock
{
public:
  static constexpr std::size_t kSize = 18233;

  static constexpr std::size_t kDescriptionOffset = 0;
  static constexpr std::size_t kDescriptionSize = 256;
  static constexpr std::size_t kCreatorOffset = 256;
  static constexpr std::size_t kCreatorSize = 21;
  static constexpr std::size_t kSourceFlagOffset = 277;
  static constexpr std::size_t kNameOffset = 278;
  static constexpr std::size_t kNameSize = 256;
  static constexpr std::size_t kMapSizeOffset = 534;
  static constexpr std::size_t kGameDifficultyOffset = 538;
  static constexpr std::size_t kCurrentTurnOffset = 542;
  static constexpr std::size_t kCampaignOffset = 546;
  static constexpr std::size_t kIdTextSize = 11;
  static constexpr std::size_t kRaceCountOffset = 557;
  static constexpr std::size_t kRacesOffset = 561;
  static constexpr int kMaxRaces = 4;
  static constexpr std::size_t kPlayerNameOffset = 577;
  static constexpr std::size_t kPlayerNameSize = 256;
  static constexpr std::size_t kPlayerRaceOffset = 833;
  static constexpr std::size_t kPlayerLordOffset = 837;
  static constexpr std::size_t kPlayerFaceOffset = 841;
  static constexpr std::size_t kRandomIndexOffset = 845;
  static constexpr std::size_t kRandomStateOffset = 849;
  static constexpr int kRandomWords = 250;
  static constexpr std::size_t kAiAreaOffset = 1849;
  static constexpr std::size_t kAiAreaSize = AiSaveArea::kSize;

  // All zero.
  CSaveDescriptionBlock() noexcept;

  unsigned char* Data() noexcept { return m_bytes; }
  const unsigned char* Data() const noexcept { return m_bytes; }
  void Clear() noexcept;

  // Description, creator, source flag, name (texts in the current
  // language), map size, game difficulty, current turn, campaign and race
  // order of the scenario information.
  void SetScenarioInfo(const CScenarioInfo& info) noexcept;

  // Texts longer than their field less its terminator are cut.
  void SetDescription(const char* text) noexcept;
  void SetCreator(const char* text) noexcept;
  void SetName(const char* text) noexcept;
  void SetPlayerName(const char* text) noexcept;
  ky_string GetDescription() const;
  ky_string GetCreator() const;
  ky_string GetName() const;
  ky_string GetPlayerName() const;

  void SetSourceFlag(bool value) noexcept;
  bool GetSourceFlag() const noexcept;

  void SetMapSize(int32_t value) noexcept { PutInt(kMapSizeOffset, value); }
  int32_t GetMapSize() const noexcept { return GetInt(kMapSizeOffset); }
  void SetGameDifficulty(int32_t id) noexcept { PutInt(kGameDifficultyOffset, id); }
  int32_t GetGameDifficulty() const noexcept { return GetInt(kGameDifficultyOffset); }
  void SetCurrentTurn(int32_t turn) noexcept { PutInt(kCurrentTurnOffset, turn); }
  int32_t GetCurrentTurn() const noexcept { return GetInt(kCurrentTurnOffset); }
  void SetPlayerRace(int32_t id) noexcept { PutInt(kPlayerRaceOffset, id); }
  int32_t GetPlayerRace() const noexcept { return GetInt(kPlayerRaceOffset); }
  void SetPlayerLord(int32_t id) noexcept { PutInt(kPlayerLordOffset, id); }
  int32_t GetPlayerLord() const noexcept { return GetInt(kPlayerLordOffset); }
  void SetPlayerFace(int32_t face) noexcept { PutInt(kPlayerFaceOffset, face); }
  int32_t GetPlayerFace() const noexcept { return GetInt(kPlayerFaceOffset); }

  // The campaign as its identifier text; the invalid identifier when the
  // field does not parse.
  void SetCampaign(const CKelmoraID& id) noexcept;
  CKelmoraID GetCampaign() const noexcept;

  // False (nothing changed) for a count outside 0..4 or a null list with a
  // positive count; unused entries are 0.
  bool SetRaces(const int32_t* ids, int count) noexcept;
  // The stored count as it is, which a damaged block may hold out of range.
  int32_t GetRaceCount() const noexcept { return GetInt(kRaceCountOffset); }
  // The entry at 0..3, 0 for any other index.
  int32_t GetRace(int index) const noexcept;

  // The random generator's index and its 250 words.
  void SetRandomState(int32_t index, const int32_t* words) noexcept;
  int32_t GetRandomIndex() const noexcept { return GetInt(kRandomIndexOffset); }
  void GetRandomWords(int32_t* words) const noexcept;
  // Sets the game's random generator to the block's state; false, changing
  // nothing, for a block that holds none (all words zero: never filled).
  bool RestoreRandomState() const;

  // The computer players' area of kAiAreaSize bytes.
  unsigned char* AiArea() noexcept { return m_bytes + kAiAreaOffset; }
  const unsigned char* AiArea() const noexcept { return m_bytes + kAiAreaOffset; }

private:
  void PutText(std::size_t offset, std::size_t size, const char* text) noexcept;
  ky_string GetText(std::size_t offset, std::size_t size) const;
  void PutInt(std::size_t offset, int32_t value) noexcept;
  int32_t GetInt(std::size_t offset) const noexcept;

  unsigned char m_bytes[kSize];
};
static_assert(CSaveDescriptionBlock::kAiAreaOffset + CSaveDescriptionBlock::kAiAreaSize ==
              CSaveDescriptionBlock::kSize);
