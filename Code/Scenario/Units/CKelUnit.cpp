#include "Scenario/Units/CKelUnit.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CUmModifier.h"
#include "Data/Modifiers/ModifierCasts.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <typeinfo>

namespace
{
IUsUnit* FindUnitTypeOfUnit(const CKelmoraID& id)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), id);
}

// The value moved by delta and kept within 0..max.
int Clamped(int value, int64_t delta, int max)
{
  return static_cast<int>(std::clamp<int64_t>(value + delta, 0, std::max(max, 0)));
}

int MaxHp(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  return soldier != nullptr ? soldier->GetHitPoints() : 0;
}

int MaxXp(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  return soldier != nullptr ? soldier->GetXpNext() : 0;
}

bool IsSameClass(const IUsUnit& a, const IUsUnit& b)
{
  return typeid(a) == typeid(b);
}

bool IsStackLeader(IUsUnit* type)
{
  return CastToStackLeader(type) != nullptr;
}
}

struct CKelUnit::Record
{
  explicit Record(const CKelmoraID& unitId) : id(unitId) {}

  CKelmoraID id;
  IUsUnit* type = nullptr;
  CTurnNumber creationTurn;
  int hp = 0;
  int xp = 0;
  OwnerPtr<CScenarioText> name;
};

CKelUnit::CKelUnit(const CKelmoraID* id) : m_record(new Record(id != nullptr ? *id : CKelmoraID::Invalid()))
{
}

CKelUnit::~CKelUnit()
{
  DeleteChain();
}

const CKelmoraID* CKelUnit::GetId() const
{
  return &m_record->id;
}

bool CKelUnit::IsCreated() const
{
  return m_record->type != nullptr;
}

IUsUnit* CKelUnit::GetUnitType() const
{
  return m_record->type;
}

const CTurnNumber* CKelUnit::GetCreationTurn() const
{
  return &m_record->creationTurn;
}

int CKelUnit::GetHp() const
{
  return m_record->hp;
}

int CKelUnit::GetXp() const
{
  return m_record->xp;
}

bool CKelUnit::IsAlive() const
{
  return m_record->hp > 0;
}

bool CKelUnit::IsSmall() const
{
  const IUsSoldier* soldier = CastToSoldier(m_record->type);
  return soldier != nullptr && soldier->IsSizeSmall();
}

const CScenarioText* CKelUnit::GetNameText() const
{
  return m_record->name.Get();
}

const char* CKelUnit::GetName() const
{
  IUsUnit* type = m_record->type;
  if (IsStackLeader(type) && CastToNoble(type) == nullptr && CastToSummon(type) == nullptr)
  {
    return m_record->name ? m_record->name->GetText() : "";
  }
  const IUsSoldier* soldier = CastToSoldier(type);
  return soldier != nullptr ? soldier->GetName() : "";
}

bool CKelUnit::GetModifierIds(ModifierIds* list) const
{
  if (list == nullptr)
  {
    return false;
  }
  list->clear();
  for (CUmModifier* modifier = CastToModifier(m_record->type); modifier != nullptr;
       modifier = CastToModifier(modifier->GetPrev()))
  {
    list->push_back(*modifier->GetModifierId());
  }
  std::reverse(list->begin(), list->end());
  return true;
}

IUsUnit* CKelUnit::GetBaseType() const
{
  IUsUnit* link = m_record->type;
  while (CUmModifier* modifier = CastToModifier(link))
  {
    link = modifier->GetPrev();
  }
  return link;
}

void CKelUnit::DeleteChain()
{
  IUsUnit*& top = m_record->type;
  while (CUmModifier* modifier = CastToModifier(top))
  {
    top = modifier->GetPrev();
    if (CUmModifier* below = CastToModifier(top))
    {
      below->SetNext(nullptr);
    }
    delete modifier;
  }
}

bool CKelUnit::Create(IKelmoraObjectMap* /*map*/, const CKelmoraID& typeId, const CTurnNumber& creationTurn)
{
  IUsUnit* type = FindUnitTypeOfUnit(typeId);
  if (IsCreated() || !creationTurn.IsValid() || type == nullptr)
  {
    return false;
  }
  Record& r = *m_record;
  r.type = type;
  r.creationTurn = creationTurn;
  r.hp = MaxHp(type);
  r.xp = 0;
  r.name.Reset(new CScenarioText(r.id));
  if (IsStackLeader(type))
  {
    const char* name = CastToSoldier(type)->GetName();
    r.name->SetAll(name, name, name);
  }
  return true;
}

bool CKelUnit::Clear(IKelmoraObjectMap* /*map*/)
{
  if (!IsCreated())
  {
    return false;
  }
  DeleteChain();
  m_record->type = nullptr;
  return true;
}

bool CKelUnit::SetName(CScenarioVisitor* /*visitor*/, const char* text)
{
  if (!IsCreated() || text == nullptr || std::strlen(text) > static_cast<std::size_t>(kMaxNameLength))
  {
    return false;
  }
  if (IsStackLeader(m_record->type))
  {
    if (!m_record->name)
    {
      m_record->name.Reset(new CScenarioText(m_record->id));
    }
    m_record->name->SetText(text);
  }
  return true;
}

bool CKelUnit::CanAddModifier(const CKelmoraID& modifierId) const
{
  const TUnitModifier* type = FindRecord<TUnitModifier>(LoadedTable(&CGlobalData::GetModifiers), modifierId);
  return IsCreated() && type != nullptr && type->CanApplyToUnit(m_record->type);
}

bool CKelUnit::AddModifier(CScenarioVisitor* /*visitor*/, const CKelmoraID& modifierId)
{
  if (!CanAddModifier(modifierId))
  {
    return false;
  }
  const TUnitModifier* type = FindRecord<TUnitModifier>(LoadedTable(&CGlobalData::GetModifiers), modifierId);
  IUsUnit*& top = m_record->type;
  OwnerPtr<CUmModifier> modifier(type->CreateModifier());
  IUsUnit* link = dynamic_cast<IUsUnit*>(modifier.Get());
  if (link == nullptr)
  {
    return false;
  }
  if (CUmModifier* below = CastToModifier(top))
  {
    below->SetNext(modifier.Get());
  }
  modifier->SetPrev(top);
  top = link;
  modifier.Release();
  return true;
}

bool CKelUnit::RemoveModifier(CScenarioVisitor* /*visitor*/, const CKelmoraID& modifierId)
{
  for (CUmModifier* modifier = CastToModifier(m_record->type); modifier != nullptr;
       modifier = CastToModifier(modifier->GetPrev()))
  {
    if (*modifier->GetModifierId() != modifierId)
    {
      continue;
    }
    CUmModifier* next = modifier->GetNext();
    IUsUnit* previous = modifier->GetPrev();
    if (next != nullptr)
    {
      next->SetPrev(previous);
    }
    else
    {
      m_record->type = previous;
    }
    if (CUmModifier* below = CastToModifier(previous))
    {
      below->SetNext(next);
    }
    delete modifier;
    return true;
  }
  return false;
}

bool CKelUnit::Revive(CScenarioVisitor* /*visitor*/)
{
  if (!IsCreated() || IsAlive())
  {
    return false;
  }
  m_record->hp = 1;
  return true;
}

bool CKelUnit::ChangeHp(CScenarioVisitor* /*visitor*/, int delta)
{
  if (!IsCreated())
  {
    return false;
  }
  if (IsAlive())
  {
    m_record->hp = Clamped(m_record->hp, delta, MaxHp(m_record->type));
  }
  return true;
}

bool CKelUnit::ChangeXp(CScenarioVisitor* /*visitor*/, int delta)
{
  if (!IsCreated())
  {
    return false;
  }
  if (IsAlive())
  {
    m_record->xp = Clamped(m_record->xp, delta, MaxXp(m_record->type));
  }
  return true;
}

bool CKelUnit::Overlay(CScenarioVisitor* visitor, const CKelUnit& other)
{
  ModifierIds modifiers;
  other.GetModifierIds(&modifiers);
  return Overlay(visitor, other, modifiers);
}

bool CKelUnit::Overlay(CScenarioVisitor* visitor, const CKelUnit& other, const ModifierIds& modifiers)
{
  IUsUnit* base = other.IsCreated() ? FindUnitTypeOfUnit(*other.GetUnitType()->GetId()) : nullptr;
  if (!IsCreated() || base == nullptr)
  {
    return false;
  }
  Record& r = *m_record;
  r.creationTurn = CTurnNumber(1);
  if (!r.name)
  {
    r.name.Reset(new CScenarioText(r.id));
  }
  const CScenarioText* name = other.GetNameText();
  r.name->SetAll(name != nullptr ? name->English().c_str() : "",
                 name != nullptr ? name->German().c_str() : "",
                 name != nullptr ? name->French().c_str() : "");
  r.hp = other.GetHp();
  r.xp = other.GetXp();
  DeleteChain();
  r.type = base;
  for (const CKelmoraID& modifierId : modifiers)
  {
    if (!AddModifier(visitor, modifierId))
    {
      return false;
    }
  }
  return true;
}

bool CKelUnit::CanChangeType(const CKelmoraID& typeId) const
{
  IUsUnit* type = FindUnitTypeOfUnit(typeId);
  IUsUnit* base = GetBaseType();
  return type != nullptr && base != nullptr && IsSameClass(*type, *base);
}

bool CKelUnit::ChangeType(CScenarioVisitor* /*visitor*/, const CKelmoraID& typeId)
{
  if (!CanChangeType(typeId))
  {
    return false;
  }
  IUsUnit* type = FindUnitTypeOfUnit(typeId);
  CUmModifier* lowest = nullptr;
  for (CUmModifier* modifier = CastToModifier(m_record->type); modifier != nullptr;
       modifier = CastToModifier(modifier->GetPrev()))
  {
    lowest = modifier;
  }
  if (lowest != nullptr)
  {
    lowest->SetPrev(type);
  }
  else
  {
    m_record->type = type;
  }
  m_record->hp = MaxHp(m_record->type);
  m_record->xp = 0;
  return true;
}

bool CKelUnit::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError() || (env->IsWriting() && !IsCreated()))
  {
    return false;
  }
  if (env->IsReading())
  {
    m_record->name.Reset(new CScenarioText(m_record->id));
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this, env](IKelmoraStream* stream) { return StreamFields(env, stream); });
}

bool CKelUnit::StreamFields(IKelmoraStreamEnv* env, IKelmoraStream* stream)
{
  Record& r = *m_record;
  if (!StreamOwnId(stream, "UNIT_ID", r.id) || !StreamType(env, stream) ||
      !StreamTurn(stream, "CREATION", &r.creationTurn) || !stream->StreamText("NAME_TXT", r.name.Get()))
  {
    return false;
  }
  if (!stream->StreamInt("HP", &r.hp))
  {
    return false;
  }
  r.hp = Clamped(r.hp, 0, MaxHp(r.type));
  if (!stream->StreamInt("XP", &r.xp))
  {
    return false;
  }
  r.xp = Clamped(r.xp, 0, MaxXp(r.type));
  return true;
}

bool CKelUnit::StreamType(IKelmoraStreamEnv* env, IKelmoraStream* stream)
{
  CKelmoraID typeId = IsCreated() ? *m_record->type->GetId() : CKelmoraID::Invalid();
  if (!stream->StreamId("TYPE", &typeId))
  {
    return false;
  }
  if (stream->IsReading())
  {
    DeleteChain();
    m_record->type = FindUnitTypeOfUnit(typeId);
    if (m_record->type == nullptr)
    {
      char text[11];
      RecordStreamError(stream, "KelUnit: Invalid unit type '%s'", typeId.ToString(text));
      return false;
    }
  }
  return StreamModifiers(env);
}

bool CKelUnit::StreamModifiers(IKelmoraStreamEnv* env)
{
  CStreamKey key;
  key.AddId("UNIT_ID", &m_record->id);
  CScenarioStreamHolder holder(env, kModifierStreamName, &key);
  if (holder.Failed())
  {
    return false;
  }
  ModifierIds modifiers;
  GetModifierIds(&modifiers);
  int count = static_cast<int>(modifiers.size());
  if (env->IsReading())
  {
    modifiers.clear();
  }
  if (!StreamElementCount(env, StreamCountTypes::UNIT_MODIFS, m_record->id, &count) ||
      !StreamIdRecords(env, kModifierStreamName, &key, "MODIF_ID", &modifiers, count))
  {
    return false;
  }
  if (env->IsWriting())
  {
    return true;
  }
  for (const CKelmoraID& modifierId : modifiers)
  {
    if (!AddModifier(nullptr, modifierId))
    {
      char modifierText[11];
      char unitText[11];
      RecordStreamError(holder.Get(), "KelUnit: Invalid modifier '%s', unit '%s'",
                        modifierId.ToString(modifierText), m_record->id.ToString(unitText));
      return false;
    }
  }
  return true;
}
