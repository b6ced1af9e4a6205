#pragma once

#include "Client/Messages/MessageEnums.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Menu request: the game's difficulty.
class CMenusDiffLevelMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusDiffLevelMsg@@";

  CMenusDiffLevelMsg() = default;
  explicit CMenusDiffLevelMsg(const LDifficultyLevel& difficulty);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  // The constant of the game data; the empty constant for an identifier it lacks.
  LDifficultyLevel GetDifficulty() const { return FindDifficultyLevel(m_difficulty); }
  int32_t GetDifficultyId() const noexcept { return m_difficulty; }

private:
  int32_t m_difficulty = -1;
};
