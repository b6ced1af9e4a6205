/*
 * Holds one turn and one owned text, whose presence marks the hint as set up. Setup fills an empty
 * hint once, and Stream either writes a filled hint or reads into an empty one.
 */
#include "Scenario/Features/CScenarioHint.h"

#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamRecord.h"

CScenarioHint::CScenarioHint(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CScenarioHint::~CScenarioHint() = default;

const char* CScenarioHint::GetText() const
{
  // A hint that is not set up answers an empty string, not null.
  return m_text ? m_text->GetText() : "";
}

bool CScenarioHint::Setup(const CTurnNumber& turn, const char* text)
{
  if (IsSetUp() || text == nullptr)
  {
    return false;
  }
  m_turn = turn;
  m_text.Reset(new CScenarioText(m_id));
  m_text->SetAll(text, text, text);
  return true;
}

bool CScenarioHint::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError() || IsSetUp() != env->IsWriting())
  {
    return false;
  }
  if (env->IsReading())
  {
    // The text is read into this object, so it must exist before the record is streamed; the turn
    // is a plain member and needs no such step.
    m_text.Reset(new CScenarioText(m_id));
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) {
                        return StreamTurn(stream, "TURN", &m_turn) &&
                               stream->StreamText("HINT", m_text.Get());
                      });
}
