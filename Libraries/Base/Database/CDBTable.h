#pragma once

#include <cstddef>
#include <cstdint>

class IDBenvironment;
class IDBTable;

// A value handle of an open table. It stays valid while the environment
// knows its table; when the environment closes its tables every handle
// becomes empty. Each operation answers false, 0 or null on an empty handle.
// The table value is the address of the IDBTable object (pointer-sized).
class CDBTable
{
public:
  CDBTable() noexcept = default;
  CDBTable(IDBenvironment* environment, uintptr_t table);
  CDBTable(const CDBTable& other);
  CDBTable& operator=(const CDBTable& other);
  virtual ~CDBTable();

  bool Close();
  bool IsOpen() const;

  const char* GetName() const;
  const char* GetFilter() const;
  bool AppendBlank();
  bool Delete();
  bool Eof() const;
  bool Next();
  bool BeginEdit();
  bool EndEdit();
  // See IDBTable::BeginBatch.
  bool BeginBatch();
  bool EndBatch();
  bool WriteInt(const char* field, int32_t value);
  bool WriteString(const char* field, const char* text);
  bool WriteBool(const char* field, bool value);
  bool ReadBool(const char* field, bool& value) const;
  bool ReadInt(const char* field, int32_t& value) const;
  bool ReadString(const char* field, char* buffer, std::size_t size) const;
  template <std::size_t N> bool ReadString(const char* field, char (&buffer)[N]) const
  {
    return ReadString(field, buffer, N);
  }
  bool IsEmpty(const char* field) const;
  const char* GetErrorText() const;

  IDBenvironment* GetEnvironment() const noexcept { return m_environment; }
  uintptr_t GetTableValue() const noexcept { return m_table; }
  // Makes the handle empty without telling the environment; the environment
  // calls it when it forgets the handle.
  void Detach() noexcept;

private:
  IDBTable* Table() const;
  void Attach(IDBenvironment* environment, uintptr_t table);
  void Release();

  IDBenvironment* m_environment = nullptr;
  uintptr_t m_table = 0;
};
