/*
 * Holds a crystal's resource and cell, turns the resource into income and streams both. Setup or a
 * read creates the two together and Clear releases them together; IsSetUp asks for both and so
 * decides which calls are allowed. AmountIndex links a resource to its amount in CCurrency: Setup
 * uses it as a test, GetIncome as the index.
 */
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Map/CKelmoraMap.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

#include <cstdint>

namespace
{
// The currency amount (0 G, 1 R, 2 Y, 3 E, 4 W) of a resource, -1 for none.
int AmountIndex(const LResourceType& resource)
{
  // The place in this array is the index given to CCurrency::Set, so the order must stay: yellow,
  // the third entry, gives 2.
  const LResourceType* kinds[] = {&LResourceType::L_GOLD, &LResourceType::L_RED, &LResourceType::L_YELLOW,
                                  &LResourceType::L_ORANGE, &LResourceType::L_WHITE};
  for (int i = 0; i < 5; ++i)
  {
    // An unbound constant is skipped, so that no resource can match it.
    if (kinds[i]->IsBound() && *kinds[i] == resource)
    {
      return i;
    }
  }
  return -1;
}
}

CKelCrystal::CKelCrystal(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelCrystal::~CKelCrystal() = default;

const MapSize* CKelCrystal::GetSize() const
{
  static const MapSize kSize{1, 1};
  return &kSize;
}

bool CKelCrystal::Setup(const LResourceType& resource, const MapPosition& position)
{
  if (IsSetUp() || AmountIndex(resource) < 0)
  {
    return false;
  }
  m_resource.Reset(new LResourceType(resource));
  m_position.Reset(new MapPosition(position));
  return true;
}

void CKelCrystal::GetIncome(CCurrency* income) const
{
  // Cleared first, so that an unset crystal or missing global variables leave no old amounts
  // behind.
  income->Clear();
  const CGlobalVariables* globals = LoadedTable(&CGlobalData::GetGlobalVariables);
  const int index = m_resource ? AmountIndex(*m_resource) : -1;
  if (index >= 0 && globals != nullptr)
  {
    income->Set(index, globals->GetCrystalProduction());
  }
}

bool CKelCrystal::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // Writing needs a set-up crystal and reading an empty one: reading into a set-up crystal
  // compares true with false and is refused.
  if (env == nullptr || env->HasError() || IsSetUp() != env->IsWriting())
  {
    return false;
  }
  // The field functions work on these two objects, so they must exist before the record is read.
  if (env->IsReading())
  {
    m_resource.Reset(new LResourceType());
    m_position.Reset(new MapPosition{0, 0});
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream)
                      {
                        return StreamOwnId(stream, "CRYSTAL_ID", m_id) && StreamResource(stream) &&
                               StreamPosition(stream, "POS_X", "POS_Y", m_position.Get());
                      });
}

bool CKelCrystal::StreamResource(IKelmoraStream* stream)
{
  uint8_t value = static_cast<uint8_t>(m_resource->GetId() & 0xFF);
  if (!stream->StreamByte("RESOURCE", &value))
  {
    return false;
  }
  if (stream->IsReading())
  {
    // The byte must name a loaded resource type; m_resource is assigned only once it does.
    const LResourceType found = FindLoadedConstant<LResourceType>(&CGlobalData::GetResourceTypes, value);
    if (!found.IsBound())
    {
      RecordStreamError(stream, "Crystal: Invalid resource '%d', field 'RESOURCE'", value);
      return false;
    }
    *m_resource = found;
  }
  return true;
}

// Unlike Setup, which takes no map and checks no bounds, this refuses a cell outside the map.
bool CKelCrystal::Move(const IKelmoraObjectMap* objectMap, const MapPosition& position)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  if (!IsSetUp() || map == nullptr || !map->IsInside(position))
  {
    return false;
  }
  *m_position = position;
  return true;
}

bool CKelCrystal::Clear()
{
  if (!IsSetUp())
  {
    return false;
  }
  m_resource.Reset();
  m_position.Reset();
  return true;
}
