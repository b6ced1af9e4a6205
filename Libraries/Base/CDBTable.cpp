/*
 * Wraps a table number in a handle that its environment knows about. Constructing or copying
 * registers the handle, and closing, reassigning or destroying it unregisters it. Each operation
 * asks the environment for the table again instead of keeping a pointer, and answers false or null
 * when there is none.
 */
#include "Base/CDBTable.h"

#include "Base/IDBTable.h"
#include "Base/IDBenvironment.h"

CDBTable::CDBTable(IDBenvironment* environment, uintptr_t table)
{
  Attach(environment, table);
}

// The copy registers itself as a separate handle to the same table, so either one can be closed
// without closing the other handle.
CDBTable::CDBTable(const CDBTable& other)
{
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

// Fields are set before registering, and a handle without an environment is simply not registered.
void CDBTable::Attach(IDBenvironment* environment, uintptr_t table)
{
  m_environment = environment;
  m_table = table;
  if (m_environment)
    m_environment->RegisterHandle(this, m_table);
}

// Unregistering needs both fields, so it must come before Detach clears them. A second call finds
// no environment and does nothing, which lets the destructor follow Close.
void CDBTable::Release()
{
  if (m_environment)
    m_environment->UnregisterHandle(this, m_table);
  Detach();
}

// Clears only this handle's fields and does not tell the environment; use Release while the handle
// is still registered.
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

// Table number 0 means no table and is never looked up.
IDBTable* CDBTable::Table() const
{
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
  IDBTable* t = Table();
  return t ? t->GetName() : nullptr;
}

const char* CDBTable::GetFilter() const
{
  IDBTable* t = Table();
  return t ? t->GetFilter() : nullptr;
}

bool CDBTable::AppendBlank()
{
  IDBTable* t = Table();
  return t && t->AppendBlank();
}

bool CDBTable::Delete()
{
  IDBTable* t = Table();
  return t && t->Delete();
}

// Without a table this is false, the same answer as for a table not yet at its end, so a loop that
// waits for the end should check IsOpen first.
bool CDBTable::Eof() const
{
  IDBTable* t = Table();
  return t && t->Eof();
}

bool CDBTable::Next()
{
  IDBTable* t = Table();
  return t && t->Next();
}

bool CDBTable::BeginEdit()
{
  IDBTable* t = Table();
  return t && t->BeginEdit();
}

bool CDBTable::EndEdit()
{
  IDBTable* t = Table();
  return t && t->EndEdit();
}

bool CDBTable::WriteInt(const char* field, int32_t value)
{
  IDBTable* t = Table();
  return t && t->WriteInt(field, value);
}

bool CDBTable::WriteString(const char* field, const char* text)
{
  IDBTable* t = Table();
  return t && t->WriteString(field, text);
}

bool CDBTable::WriteBool(const char* field, bool value)
{
  IDBTable* t = Table();
  return t && t->WriteBool(field, value);
}

bool CDBTable::ReadBool(const char* field, bool& value) const
{
  IDBTable* t = Table();
  return t && t->ReadBool(field, value);
}

// When there is no table the output value is left untouched, so the result must be checked before
// using it.
bool CDBTable::ReadInt(const char* field, int32_t& value) const
{
  IDBTable* t = Table();
  return t && t->ReadInt(field, value);
}

bool CDBTable::ReadString(const char* field, char* buffer, std::size_t size) const
{
  IDBTable* t = Table();
  return t && t->ReadString(field, buffer, size);
}

bool CDBTable::IsEmpty(const char* field) const
{
  IDBTable* t = Table();
  return t && t->IsEmpty(field);
}

const char* CDBTable::GetErrorText() const
{
  IDBTable* t = Table();
  return t ? t->GetErrorText() : nullptr;
}
