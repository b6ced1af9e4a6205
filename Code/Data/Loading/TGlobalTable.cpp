/*
 * Holds the records of one kind by identifier and deletes them with the table. Loaders call Add
 * for each row, then Seal; LinkAll runs once the other tables can be searched.
 */
#include "Data/Loading/TGlobalTable.h"

#include "Data/Loading/IKelObject.h"
#include "Data/Loading/IKelRecord.h"

TGlobalTable::TGlobalTable() : m_items(new Container()) {}

TGlobalTable::~TGlobalTable()
{
  for (const Entry& entry : *m_items)
  {
    delete entry.second;
  }
}

bool TGlobalTable::Add(IKelObject* record)
{
  if (record == nullptr || record->GetId() == nullptr)
  {
    return false;
  }
  // On a duplicate the insert fails and the record still belongs to the caller.
  return m_items->Insert({*record->GetId(), record}).second;
}

IKelObject* TGlobalTable::FindObject(const CKelmoraID& id) const
{
  const auto it = m_items->Find(id);
  return it != m_items->End() ? it->second : nullptr;
}

void TGlobalTable::Seal()
{
  // Copies the pairs, not the records: the pointers move on to the new container and nothing is
  // deleted.
  m_items.Reset(new Container(*m_items));
}

void TGlobalTable::LinkAll(const CGlobalData& registry) const
{
  for (const Entry& entry : *m_items)
  {
    if (auto* record = dynamic_cast<IKelRecord*>(entry.second))
    {
      record->Link(registry);
    }
  }
}

std::size_t TGlobalTable::Size() const
{
  return m_items->Size();
}

TGlobalTable::const_iterator TGlobalTable::Begin() const
{
  return m_items->begin();
}

TGlobalTable::const_iterator TGlobalTable::End() const
{
  return m_items->end();
}
