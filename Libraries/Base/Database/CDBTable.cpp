/*
 * Implements a table handle that stores an environment and a table number rather than a table
 * pointer. Each operation asks the environment for the table again through Table() and forwards
 * the call, so no pointer is kept between calls. While attached to an environment, the handle is
 * registered there under its own address; Attach and Release keep that registration paired with
 * the two fields.
 */
#include "Base/Database/CDBTable.h"

#include "Base/Database/IDBTable.h"
#include "Base/Database/IDBenvironment.h"

#include <utility>

namespace
{
// Calls the method of the handle's table; an empty handle answers false or
// null.
template <class Result, class... Params, class... Args>
Result Forward(IDBTable* table, Result (IDBTable::*method)(Params...), Args&&... args)
{
  // Result{} is false for bool and null for pointers. Output arguments are then left untouched, so
  // callers must test the result before using a value or buffer.
  return table ? (table->*method)(std::forward<Args>(args)...) : Result{};
}
}

CDBTable::CDBTable(IDBenvironment* environment, uintptr_t table)
{
  Attach(environment, table);
}

CDBTable::CDBTable(const CDBTable& other)
{
  // The copy registers itself, since the environment knows handles by address; copying the fields
  // alone would leave it unregistered.
  Attach(other.m_environment, other.m_table);
}

CDBTable& CDBTable::operator=(const CDBTable& other)
{
  if (this != &other)
  {
    // Copy first: `other` may be a handle that releasing ours would empty.
    IDBenvironment* environment = other.m_environment;
    const uintptr_t table = other.m_table;
    Release();
    Attach(environment, table);
  }
  return *this;
}

CDBTable::~CDBTable()
{
  Release();
}

void CDBTable::Attach(IDBenvironment* environment, uintptr_t table)
{
  m_environment = environment;
  m_table = table;
  if (m_environment)
    m_environment->RegisterHandle(this, m_table);
}

void CDBTable::Release()
{
  // Must run before Detach, which wipes the table number needed here. Afterwards the environment
  // is null, so a second Release, as in the destructor after Close, does nothing.
  if (m_environment)
    m_environment->UnregisterHandle(this, m_table);
  Detach();
}

// Only clears the fields and tells the environment nothing, so a registration that still exists
// has to be removed separately, as Release does.
void CDBTable::Detach() noexcept
{
  m_environment = nullptr;
  m_table = 0;
}

bool CDBTable::Close()
{
  Release();
  return true;
}

IDBTable* CDBTable::Table() const
{
  // Number 0 means no table, even when an environment is set.
  if (!m_environment || !m_table)
    return nullptr;
  return m_environment->GetTable(m_table);
}

bool CDBTable::IsOpen() const
{
  return Table() != nullptr;
}

const char* CDBTable::GetName() const
{
  return Forward(Table(), &IDBTable::GetName);
}

const char* CDBTable::GetFilter() const
{
  return Forward(Table(), &IDBTable::GetFilter);
}

bool CDBTable::AppendBlank()
{
  return Forward(Table(), &IDBTable::AppendBlank);
}

bool CDBTable::Delete()
{
  return Forward(Table(), &IDBTable::Delete);
}

bool CDBTable::Eof() const
{
  // False can also mean that the handle has no table, so it does not prove that a record is there
  // to read.
  return Forward(Table(), &IDBTable::Eof);
}

bool CDBTable::Next()
{
  return Forward(Table(), &IDBTable::Next);
}

bool CDBTable::BeginEdit()
{
  return Forward(Table(), &IDBTable::BeginEdit);
}

bool CDBTable::EndEdit()
{
  return Forward(Table(), &IDBTable::EndEdit);
}

bool CDBTable::BeginBatch()
{
  return Forward(Table(), &IDBTable::BeginBatch);
}

bool CDBTable::EndBatch()
{
  return Forward(Table(), &IDBTable::EndBatch);
}

bool CDBTable::WriteInt(const char* field, int32_t value)
{
  return Forward(Table(), &IDBTable::WriteInt, field, value);
}

bool CDBTable::WriteString(const char* field, const char* text)
{
  return Forward(Table(), &IDBTable::WriteString, field, text);
}

bool CDBTable::WriteBool(const char* field, bool value)
{
  return Forward(Table(), &IDBTable::WriteBool, field, value);
}

bool CDBTable::ReadBool(const char* field, bool& value) const
{
  return Forward(Table(), &IDBTable::ReadBool, field, value);
}

bool CDBTable::ReadInt(const char* field, int32_t& value) const
{
  return Forward(Table(), &IDBTable::ReadInt, field, value);
}

bool CDBTable::ReadString(const char* field, char* buffer, std::size_t size) const
{
  return Forward(Table(), &IDBTable::ReadString, field, buffer, size);
}

bool CDBTable::IsEmpty(const char* field) const
{
  return Forward(Table(), &IDBTable::IsEmpty, field);
}

const char* CDBTable::GetErrorText() const
{
  return Forward(Table(), &IDBTable::GetErrorText);
}
