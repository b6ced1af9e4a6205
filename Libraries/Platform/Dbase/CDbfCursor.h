#pragma once

#include "Platform/Dbase/DbfFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDbfFile;

// One cursor over a table file: its own position and current record, over the
// file state that all cursors of the file share (see CDbfFile). Records are
// numbered from 1. Past the last record the cursor is at the end and its
// record reads as blanks. Failures answer false or null and leave the
// engine's error (DbfError.h) set.
class CDbfCursor
{
public:
  // Opens the table at `path` and stands on its first record.
  static std::unique_ptr<CDbfCursor> Open(std::string_view path);
  // The same for the real path of the file (DbfResolvePath's answer).
  static std::unique_ptr<CDbfCursor> OpenResolved(const std::string& realPath);
  // A second cursor on the same file, standing on its first record.
  std::unique_ptr<CDbfCursor> Clone() const;
  ~CDbfCursor();

  CDbfCursor(const CDbfCursor&) = delete;
  CDbfCursor& operator=(const CDbfCursor&) = delete;

  // The real path of the file.
  const std::string& Path() const;
  const std::vector<DbfField>& Fields() const;
  // Field by number 1..n, or by name regardless of case; null when absent.
  const DbfField* Field(int number) const;
  const DbfField* FindField(std::string_view name) const;

  bool GoTop();
  bool GoTo(uint32_t recno);
  // Moves n records (backwards when negative). Past the last record the
  // cursor is at the end; before the first it stays on the first and is at
  // the beginning (Bof).
  bool Skip(int64_t n = 1);
  bool Eof() const { return m_eof; }
  bool Bof() const { return m_bof; }
  uint32_t RecordNumber() const { return m_recno; }
  uint32_t RecordCount() const;

  bool Deleted() const { return m_record[0] == static_cast<uint8_t>(kDbfDeletedFlag); }
  // The raw characters of a field of the current record.
  std::string_view Raw(const DbfField& field) const;
  const uint8_t* Record() const { return m_record.data(); }

  // Writes a field of the current record (exactly the field's width); the
  // bytes are in the file when it returns, or, while the record is held,
  // when it is released (the cursors of this process read them at once).
  bool Put(const DbfField& field, std::string_view bytes);
  // Takes the current record's lock for a series of writes, which then skip
  // taking and dropping it one by one and reach the file together when it
  // is released (see CDbfFile::WriteRecord); false (error set) when another
  // program holds it. ReleaseRecord, moving the cursor, appending, deleting
  // and closing release it; false (error set) when the held record's bytes
  // could not be written.
  bool HoldRecord();
  bool ReleaseRecord();
  bool SetDeleted(bool deleted);
  // Appends a blank record and stands on it.
  bool AppendBlank();
  // Removes the deleted records when the last cursor of the file closes.
  void PackOnClose();
  bool LockAll();
  bool Unlock();
  // A batch of changes to the file under one lock (CDbfFile::BeginBatch).
  bool BeginBatch();
  bool EndBatch();

private:
  explicit CDbfCursor(CDbfFile* file);
  // A cursor on an acquired file (null passes through), on its first record.
  static std::unique_ptr<CDbfCursor> OnFile(CDbfFile* file);
  bool Load(uint32_t recno);
  void StandAtEnd();
  // After this cursor's own write of the current record: the records read
  // ahead stay valid, with the bytes changed, when no other write came
  // between (the file's generation moved by exactly this one).
  void KeepAhead(uint64_t before, uint32_t offset, const void* data, size_t size);

  CDbfFile* m_file;
  std::vector<uint8_t> m_record;
  uint32_t m_recno = 1;
  bool m_eof = true;
  bool m_bof = true;
  // Records read ahead for forward reading; dropped when the file changes.
  std::vector<uint8_t> m_ahead;
  uint32_t m_aheadFirst = 0;
  uint32_t m_aheadCount = 0;
  uint64_t m_aheadGeneration = 0;
  // The record whose lock this cursor holds, 0 for none.
  uint32_t m_heldRecord = 0;
};
