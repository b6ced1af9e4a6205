/*
 * Ties an item identifier to an item type found in the loaded game data, and saves or loads the
 * pair. The type pointer carries the state: while it is null the item has no type, SetType fills
 * it once, and CopyType only replaces a type already there. For reading, Stream allocates the type
 * first, so that StreamFields has somewhere to read into.
 */
#include "Scenario/Items/CKelItem.h"

#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamRecord.h"

CKelItem::CKelItem(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelItem::~CKelItem() = default;

bool CKelItem::IsItemType(const CKelmoraID& type)
{
  // The game data must be loaded first: without the table no type is accepted, so SetType and
  // Stream fail.
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  return types != nullptr && type.IsValid() && types->Find(type) != nullptr;
}

bool CKelItem::SetType(const IKelmoraObjectMap* /*objectMap*/, const CKelmoraID& type)
{
  if (m_type || !IsItemType(type))
  {
    return false;
  }
  m_type.Reset(new CKelmoraID(type));
  return true;
}

bool CKelItem::CopyType(const CKelItem* source)
{
  // The assignment below writes through m_type and allocates nothing, hence the demand for an
  // existing type.
  if (source == nullptr || !m_type || source->GetItemType() == nullptr)
  {
    return false;
  }
  *m_type = *source->GetItemType();
  return true;
}

bool CKelItem::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  char text[11];
  // StreamFields dereferences m_type, so an item without a type must be turned away here.
  if (env->IsWriting() && !m_type)
  {
    RecordStreamError(env, "KelItem: Item '%s' has no type", m_id.ToString(text));
    return false;
  }
  if (env->IsReading())
  {
    m_type.Reset(new CKelmoraID());
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CKelItem::StreamFields(IKelmoraStream* stream)
{
  // The identifier read does not change the item's own.
  CKelmoraID id = m_id;
  if (!stream->StreamId("ITEM_ID", &id) || !stream->StreamId("ITEM_TYPE", m_type.Get()))
  {
    return false;
  }
  // Runs when writing too, after both fields were streamed, so a type absent from the loaded table
  // also fails a save.
  if (!IsItemType(*m_type))
  {
    char type[11];
    char item[11];
    RecordStreamError(stream, "KelItem: Invalid type '%s'. Item '%s'", m_type->ToString(type),
                      m_id.ToString(item));
    return false;
  }
  return true;
}
