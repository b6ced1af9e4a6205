/*
 * Holds the scenario's objective and streams it as one record. An absent object or quantity is a
 * null owner in memory; for the quantity, 0 stands for absent in Set, GetQuantity and the stored
 * field. StreamFields takes the fields in record order and stops at the first that fails, so the
 * ones before it keep what was read. GetMission finds the mission by its place in the scenario.
 */
#include "Scenario/Features/CKelMission.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CKelMission::CKelMission(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelMission::~CKelMission() = default;

bool CKelMission::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitMission(mode, this);
}

bool CKelMission::IsObjectiveObject(const CKelmoraID* id) const
{
  // Under another category the result is false even when the ids are equal.
  const bool namesObject = m_category == LObjectiveCategory::L_LOOT_RUIN ||
                           m_category == LObjectiveCategory::L_DESTROY_STACK ||
                           m_category == LObjectiveCategory::L_OCCUPY_CITY;
  return namesObject && CKelmoraID::Equal(m_objective.Get(), id);
}

void CKelMission::Set(const LObjectiveCategory& category, const CKelmoraID* objective, int quantity)
{
  m_category = category;
  // The copy is made before Reset drops the old id, so objective may be the pointer GetObjectiveId
  // returned.
  m_objective.Reset(objective != nullptr ? new CKelmoraID(*objective) : nullptr);
  m_quantity.Reset(quantity != 0 ? new int(quantity) : nullptr);
}

bool CKelMission::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CKelMission::StreamFields(IKelmoraStream* stream)
{
  return StreamOwnId(stream, "MISSION_ID", m_id) && StreamOptionalOwnedId(stream, "OBJV_ID", &m_objective) &&
         StreamCategory(stream) && StreamQuantity(stream);
}

bool CKelMission::StreamCategory(IKelmoraStream* stream)
{
  uint8_t value = static_cast<uint8_t>(m_category.GetId());
  if (!stream->StreamByte("OBJV_CAT", &value))
  {
    return false;
  }
  if (stream->IsWriting())
  {
    return true;
  }
  // m_category changes only when the byte matches a loaded category; an unknown one is reported
  // and fails the read.
  const LObjectiveCategory found =
      FindLoadedConstant<LObjectiveCategory>(&CGlobalData::GetObjectiveCategories, value);
  if (!found.IsBound())
  {
    RecordStreamError(stream, "Invalid objective category '%d', field 'OBJV_CAT'", value);
    return false;
  }
  m_category = found;
  return true;
}

bool CKelMission::StreamQuantity(IKelmoraStream* stream)
{
  int quantity = GetQuantity();
  if (!stream->StreamInt("OBJV_QTY", &quantity))
  {
    return false;
  }
  // The same rule as in Set: 0 leaves no number, 25 is kept as a new int.
  m_quantity.Reset(quantity != 0 ? new int(quantity) : nullptr);
  return true;
}

CKelMission* GetMission(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelMission>(objectMap, CKelmoraScenario::MISSION);
}
