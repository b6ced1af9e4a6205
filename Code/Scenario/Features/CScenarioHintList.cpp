/*
 * Keeps hint identifiers in a vector, where position matters, unlike a sorted set. The list holds
 * no turns itself: searching by turn and inserting in turn order look up each listed hint in the
 * object map to learn its turn.
 */
#include "Scenario/Features/CScenarioHintList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>

CScenarioHintList::CScenarioHintList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CScenarioHintList::~CScenarioHintList() = default;

bool CScenarioHintList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitHintList(mode, this);
}

bool CScenarioHintList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamIdList(env, kStreamName, StreamCountTypes::HINTS, m_id, "HINT_ID", &m_hints);
}

CScenarioHintList::const_iterator CScenarioHintList::FindByTurn(const IKelmoraObjectMap* objectMap,
                                                                const CTurnNumber& turn) const
{
  // An identifier that the map does not resolve to a hint is passed over and does not end the
  // search.
  return std::find_if(m_hints.begin(), m_hints.end(),
                      [&](const CKelmoraID& id)
                      {
                        const CScenarioHint* hint = FindObjectAs<CScenarioHint>(objectMap, &id);
                        return hint != nullptr && hint->GetTurn() == turn;
                      });
}

CScenarioHintList* GetScenarioHintList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CScenarioHintList>(objectMap, CKelmoraScenario::HINTS);
}

bool CScenarioHintList::AddInTurnOrder(const IKelmoraObjectMap* objectMap, const CKelmoraID& hint,
                                       const CTurnNumber& turn)
{
  auto it = m_hints.begin();
  for (; it != m_hints.end(); ++it)
  {
    const CScenarioHint* listed = FindObjectAs<CScenarioHint>(objectMap, &*it);
    // The comparison is strict, so equal turns are stepped over: with turns 1, 3, 3, 5 listed, a
    // new hint of turn 3 goes in before the 5. Unresolved hints are stepped over too. When no
    // later turn is found, the iterator is the end and the hint is appended.
    if (listed != nullptr && listed->GetTurn().Get() > turn.Get())
    {
      break;
    }
  }
  m_hints.insert(it, hint);
  return true;
}

bool CScenarioHintList::Remove(const CKelmoraID& hint)
{
  const auto it = std::find(m_hints.begin(), m_hints.end(), hint);
  if (it == m_hints.end())
  {
    return false;
  }
  m_hints.erase(it);
  return true;
}
