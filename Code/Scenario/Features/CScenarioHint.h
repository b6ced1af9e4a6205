#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/IKelScenarioObject.h"

class CScenarioText;
class IKelmoraStream;

// A text that the game shows at the start of a turn.
class CScenarioHint : public IKelScenarioObject
{
public:
  static constexpr const char* kStreamName = "SHint.dbf";
  static constexpr const char* kClassName = ".?AVCScenarioHint@@";
  // The identifier type of hints ("HI").
  static constexpr int kIdType = 53;

  explicit CScenarioHint(const CKelmoraID* id);
  CScenarioHint(const CScenarioHint&) = delete;
  CScenarioHint& operator=(const CScenarioHint&) = delete;
  ~CScenarioHint() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // TURN and HINT in "SHint.dbf"; the identifier comes from the object list.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  bool IsSetUp() const { return static_cast<bool>(m_text); }
  const CTurnNumber& GetTurn() const { return m_turn; }
  // The current language's text, the empty text when none.
  const char* GetText() const;
  // Sets the turn and the text in all three languages; false when set up.
  bool Setup(const CTurnNumber& turn, const char* text);

private:
  CKelmoraID m_id;
  CTurnNumber m_turn;
  OwnerPtr<CScenarioText> m_text;
};
