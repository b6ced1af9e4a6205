#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBTable.h"
#include "Base/Strings/ky_string.h"

#include <memory>

class CDbfCursor;
class CDbfExpr;
class CStringTree;
struct DbfField;

// A table of the shared environment over our dBASE engine: one cursor of
// the file, the parsed filter, and the field-name index that the table and
// all its clones share.
class CDBcodeBaseTable : public IDBTable
{
public:
  CDBcodeBaseTable();
  ~CDBcodeBaseTable() override;

  const char* GetName() override;
  const char* GetFilter() override;
  bool BeginEdit() override;
  bool EndEdit() override;
  bool AppendBlank() override;
  bool Delete() override;
  bool First() override;
  bool Next() override;
  bool LockAll() override;
  bool BeginBatch() override;
  bool EndBatch() override;
  bool Unlock() override;
  bool Bof() override;
  bool Eof() override;
  bool WriteString(const char* field, const char* text) override;
  bool WriteBool(const char* field, bool value) override;
  bool WriteFloat(const char* field, float value) override;
  bool WriteInt(const char* field, int32_t value) override;
  bool ReadString(const char* field, char* buffer, std::size_t size) override;
  bool ReadBool(const char* field, bool& value) override;
  bool ReadFloat(const char* field, float& value) override;
  bool ReadInt(const char* field, int32_t& value) override;
  bool IsEmpty(const char* field) override;
  const char* GetErrorText() override;

  // Opens the table at `path` with the filter text and goes to its first
  // visible row.
  virtual bool Open(const char* path, const char* filter);
  // Open for a path whose file's real path is already known.
  bool OpenFile(const char* path, const char* realPath, const char* filter);
  // A second table on the file of `existing`, with its own cursor and filter.
  bool OpenClone(const CDBcodeBaseTable& existing, const char* filter);

private:
  bool UseFilter(const char* filter);
  bool IsVisible() const;
  // The field of a name through the shared index; null (error set) when the
  // table has none of that name.
  const DbfField* FindField(const char* name) const;
  // The field for a writer: edit mode, the name and the field's type.
  const DbfField* WritableField(const char* name, char type) const;
  bool Store(const DbfField& field, const char* text, std::size_t length, bool rightAligned);
  void Fail(const char* field, const char* reason) const;

  bool m_allRows = false;
  ky_string m_name;
  bool m_editing = false;
  bool m_packOnClose = false;
  std::unique_ptr<CDbfCursor> m_cursor;
  std::unique_ptr<CDbfExpr> m_filter;
  SmartPtr<CStringTree> m_fieldIndex;
};
