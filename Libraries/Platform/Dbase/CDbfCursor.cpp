/*
 * Moves through a dBase table record by record and edits the current record through a CDbfFile
 * that several cursors can share. The cursor keeps its own copy of the current record, a block of
 * records read ahead and the number of a record it holds locked, 0 for none. Moves release the
 * held record first, then go through Load or StandAtEnd. The file's generation number tells
 * whether the block is still current. Record numbers start at 1, and the end position is one past
 * the last record.
 */
#include "Platform/Dbase/CDbfCursor.h"

#include "Platform/Dbase/CDbfFile.h"
#include "Platform/Dbase/DbfError.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
constexpr size_t kReadAheadBytes = 32 * 1024;
}

std::unique_ptr<CDbfCursor> CDbfCursor::Open(std::string_view path)
{
  if (path.empty())
  {
    DbfSetError(DbfError::BadArgument, "No table name given");
    return nullptr;
  }
  return OnFile(CDbfFile::Acquire(path));
}

std::unique_ptr<CDbfCursor> CDbfCursor::OpenResolved(const std::string& realPath)
{
  return OnFile(CDbfFile::AcquireResolved(realPath));
}

// Takes over the caller's use of the file: the cursor's destructor releases it, also when GoTop
// fails here.
std::unique_ptr<CDbfCursor> CDbfCursor::OnFile(CDbfFile* file)
{
  if (!file)
    return nullptr;
  std::unique_ptr<CDbfCursor> cursor(new CDbfCursor(file));
  if (!cursor->GoTop())
    return nullptr;
  return cursor;
}

std::unique_ptr<CDbfCursor> CDbfCursor::Clone() const
{
  // The new cursor releases the file once in its destructor, so it needs a use of its own, counted
  // before it exists.
  CDbfFile::AddUser(m_file);
  std::unique_ptr<CDbfCursor> cursor(new CDbfCursor(m_file));
  if (!cursor->GoTop())
    return nullptr;
  return cursor;
}

CDbfCursor::CDbfCursor(CDbfFile* file) : m_file(file), m_record(file->Header().recordLength, ' ') {}

CDbfCursor::~CDbfCursor()
{
  // The record lock is given back while the file is still held; after Release m_file must not be
  // touched.
  ReleaseRecord();
  CDbfFile::Release(m_file);
}

const std::string& CDbfCursor::Path() const
{
  return m_file->Path();
}

const std::vector<DbfField>& CDbfCursor::Fields() const
{
  return m_file->Header().fields;
}

const DbfField* CDbfCursor::Field(int number) const
{
  if (number < 1 || number > static_cast<int>(Fields().size()))
    return nullptr;
  return &Fields()[number - 1];
}

const DbfField* CDbfCursor::FindField(std::string_view name) const
{
  return DbfFindField(Fields(), name);
}

uint32_t CDbfCursor::RecordCount() const
{
  return m_file->RecordCount();
}

void CDbfCursor::StandAtEnd()
{
  m_recno = m_file->RecordCount() + 1;
  m_eof = true;
  std::fill(m_record.begin(), m_record.end(), ' ');
  // Tables stay open long after their last read: keep no buffer at the end.
  std::vector<uint8_t>().swap(m_ahead);
  m_aheadCount = 0;
}

// The record number must lie between 1 and RecordCount(); a larger one would make the unsigned
// subtraction below wrap around.
bool CDbfCursor::Load(uint32_t recno)
{
  const size_t length = m_record.size();
  const bool cached = m_aheadGeneration == m_file->Generation() && recno >= m_aheadFirst &&
                      recno < m_aheadFirst + m_aheadCount;
  if (!cached)
  {
    const uint32_t want = static_cast<uint32_t>(std::max<size_t>(1, kReadAheadBytes / length));
    // With records of 100 bytes a block takes 327; at record 900 of 1000 just 101 are left, so 101
    // are read. A record longer than the block size is still read singly.
    const uint32_t count = std::min(want, m_file->RecordCount() - recno + 1);
    // Noted before the read, so that a change made during it leaves the block outdated instead of
    // wrongly current.
    m_aheadGeneration = m_file->Generation();
    m_ahead.resize(size_t(count) * length);
    m_aheadCount = 0;
    if (!m_file->ReadRecords(recno, count, m_ahead.data()))
    {
      // A record that cannot be read (the file shrank under us, a read
      // error) ends the walk: the cursor stands at the end, the error stays.
      StandAtEnd();
      return false;
    }
    m_aheadFirst = recno;
    m_aheadCount = count;
  }
  std::memcpy(m_record.data(), m_ahead.data() + size_t(recno - m_aheadFirst) * length, length);
  m_recno = recno;
  m_eof = false;
  return true;
}

bool CDbfCursor::GoTop()
{
  if (!ReleaseRecord())
    return false;
  m_bof = false;
  // An empty table stands at its beginning and its end at once, and that is a success.
  if (m_file->RefreshCount() == 0)
  {
    StandAtEnd();
    m_bof = true;
    return true;
  }
  return Load(1);
}

bool CDbfCursor::GoTo(uint32_t recno)
{
  if (!ReleaseRecord())
    return false;
  m_bof = false;
  // The known count is refreshed just when the target lies beyond it, which is enough to find
  // records added since.
  if (recno > m_file->RecordCount())
    m_file->RefreshCount();
  if (recno < 1 || recno > m_file->RecordCount())
  {
    StandAtEnd();
    DbfSetError(DbfError::NoRecord, "No record " + std::to_string(recno) + " in '" + Path() + "'");
    return false;
  }
  return Load(recno);
}

bool CDbfCursor::Skip(int64_t n)
{
  if (!ReleaseRecord())
    return false;
  m_bof = false;
  // With 10 records the end is position 11, so Skip(-1) from there loads record 10. From record 5,
  // Skip(-7) gives -2 and lands on record 1 with m_bof set.
  int64_t target = int64_t(m_recno) + n;
  if (target < 1)
  {
    const bool ok = m_file->RecordCount() == 0 ? (StandAtEnd(), true) : Load(1);
    m_bof = true;
    return ok;
  }
  if (target > m_file->RecordCount())
    m_file->RefreshCount();
  // Running past the end is a normal result here, whereas GoTo reports it as an error.
  if (target > m_file->RecordCount())
  {
    StandAtEnd();
    return true;
  }
  return Load(static_cast<uint32_t>(target));
}

// The view points into the cursor's record buffer, so its bytes change with the next move or
// write, and AppendBlank replaces the buffer itself.
std::string_view CDbfCursor::Raw(const DbfField& field) const
{
  return {reinterpret_cast<const char*>(m_record.data()) + field.offset, field.length};
}

bool CDbfCursor::Put(const DbfField& field, std::string_view bytes)
{
  // The bytes are stored as they come, without padding or cutting, so the caller must supply the
  // full field width.
  if (bytes.size() != field.length)
  {
    DbfSetError(DbfError::BadValue, "Field " + field.name + " takes " + std::to_string(field.length) +
                                        " characters, not " + std::to_string(bytes.size()));
    return false;
  }
  if (m_eof)
  {
    DbfSetError(DbfError::NoRecord, "No current record to write in '" + Path() + "'");
    return false;
  }
  const uint64_t before = m_file->Generation();
  // The last argument says whether this cursor already holds the record. The copy in memory is
  // changed after the write succeeds, so a failure leaves it as it was.
  if (!m_file->WriteRecord(m_recno, field.offset, bytes.data(), bytes.size(), m_heldRecord == m_recno))
    return false;
  std::memcpy(m_record.data() + field.offset, bytes.data(), bytes.size());
  KeepAhead(before, field.offset, bytes.data(), bytes.size());
  return true;
}

void CDbfCursor::KeepAhead(uint64_t before, uint32_t offset, const void* data, size_t size)
{
  // Saves the block after this cursor's own write. If the generation went from 7 to 8, that write
  // was the one change and the block is patched; if it reached 9, something else changed too, and
  // the block stays outdated so that Load reads again.
  if (m_aheadGeneration != before || m_file->Generation() != before + 1 || m_recno < m_aheadFirst ||
      m_recno >= m_aheadFirst + m_aheadCount)
    return;
  std::memcpy(m_ahead.data() + size_t(m_recno - m_aheadFirst) * m_record.size() + offset, data, size);
  m_aheadGeneration = before + 1;
}

bool CDbfCursor::HoldRecord()
{
  if (!ReleaseRecord())
    return false;
  // At the end there is nothing to lock; the call succeeds and holds no record.
  if (m_eof)
    return true;
  if (!m_file->LockRecord(m_recno))
    return false;
  m_heldRecord = m_recno;
  return true;
}

bool CDbfCursor::ReleaseRecord()
{
  // The number is cleared before the result is known, so a failed unlock is reported once and not
  // tried again.
  return m_heldRecord == 0 || m_file->UnlockRecord(std::exchange(m_heldRecord, 0));
}

bool CDbfCursor::SetDeleted(bool deleted)
{
  if (!ReleaseRecord())
    return false;
  if (m_eof)
  {
    DbfSetError(DbfError::NoRecord, "No current record to delete in '" + Path() + "'");
    return false;
  }
  const char flag = deleted ? kDbfDeletedFlag : kDbfLiveFlag;
  const uint64_t before = m_file->Generation();
  if (!m_file->WriteRecord(m_recno, 0, &flag, 1))
    return false;
  // The first byte of a record is its deletion flag; fields come after it.
  m_record[0] = static_cast<uint8_t>(flag);
  KeepAhead(before, 0, &flag, 1);
  return true;
}

bool CDbfCursor::AppendBlank()
{
  if (!ReleaseRecord())
    return false;
  std::vector<uint8_t> blank(m_record.size(), ' ');
  uint32_t recno = 0;
  if (!m_file->Append(blank.data(), recno))
    return false;
  // Taken over after the append succeeds; on failure the cursor keeps its record and position.
  m_record = std::move(blank);
  m_recno = recno;
  m_eof = m_bof = false;
  return true;
}

void CDbfCursor::PackOnClose()
{
  m_file->RequestPack();
}

// This and the calls below act on the shared file object, not on this cursor alone, so clones of
// the cursor are affected too.
bool CDbfCursor::LockAll()
{
  return m_file->LockAll();
}

bool CDbfCursor::Unlock()
{
  return m_file->UnlockAll();
}

bool CDbfCursor::BeginBatch()
{
  return m_file->BeginBatch();
}

bool CDbfCursor::EndBatch()
{
  return m_file->EndBatch();
}
