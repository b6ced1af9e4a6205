/*
 * Shares one open table per real path among its users and does the reading, writing, locking and
 * packing through one descriptor. fcntl byte-range locks keep other programs out; the threads of
 * this process share those locks, so m_mutex and m_lockOwner keep them apart. Writes to a held
 * record or in a batch are gathered in memory, and reads lay them over the file's bytes until they
 * are flushed. The registry's lock is taken before m_mutex when a file closes, so code that holds
 * m_mutex must not take the registry's lock.
 */
#include "Platform/Dbase/CDbfFile.h"

#include "Platform/Dbase/DbfError.h"
#include "Platform/Dbase/DbfPath.h"
#include "Platform/Os/DescriptorIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

namespace
{
// Offset of the byte that appenders lock: far beyond any real table, so it
// never meets a record lock, but inside the range a whole-file lock covers.
constexpr int64_t kAppendLockOffset = int64_t(1) << 40;
// Atomic, because waits in any thread read it while SetLockTimeout may change it.
std::atomic<int> g_lockTimeoutMs{3000};

// The list of open files and its lock live until the process ends: tables
// held by other static objects close during exit, after ordinary statics of
// this file would already be gone.
std::mutex& RegistryLock()
{
  static auto* lock = new std::mutex;
  return *lock;
}

// Open files by resolved path, used under RegistryLock. Keep to one descriptor per file: closing
// any descriptor of a file drops all fcntl locks the process has on it.
std::map<std::string, CDbfFile*>& Registry()
{
  static auto* files = new std::map<std::string, CDbfFile*>;
  return *files;
}

std::string SystemText(int error)
{
  return std::generic_category().message(error);
}

// A short read counts as a failure. It may leave errno untouched, which ReadFromFile uses to
// recognize the end of the file.
bool ReadAll(int fd, int64_t offset, void* out, size_t size)
{
  return ReadFullyAt(fd, offset, out, size) == size;
}

bool WriteAll(int fd, int64_t offset, const void* data, size_t size)
{
  return WriteFullyAt(fd, offset, data, size) == size;
}

// Sets (F_WRLCK) or drops (F_UNLCK) a byte-range lock without waiting; a
// length of 0 reaches to the end of the file, however far it grows.
bool SetRangeLock(int fd, short type, int64_t start, int64_t length)
{
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return ::fcntl(fd, F_SETLK, &lock) == 0;
}

// Holds a byte-range lock of one file for a scope.
class RangeLock
{
public:
  RangeLock(int fd, int64_t start, int64_t length) : m_fd(fd), m_start(start), m_length(length) {}
  ~RangeLock()
  {
    if (m_held)
      Set(F_UNLCK);
  }
  // Tries once a millisecond until the timeout has passed. The first try comes before the time is
  // checked, so a timeout of 0 still makes one attempt.
  bool Acquire()
  {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(g_lockTimeoutMs.load());
    for (;;)
    {
      if (Set(F_WRLCK))
        return m_held = true;
      // EACCES and EAGAIN mean that another process holds part of the range, and EINTR that the
      // call was interrupted; any other error would not go away by waiting.
      if (errno != EACCES && errno != EAGAIN && errno != EINTR)
        return false;
      if (std::chrono::steady_clock::now() >= deadline)
        return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Leaves the lock in place when the scope ends; from then on it has to be dropped through
  // UnlockRange.
  void Keep() { m_held = false; }

private:
  bool Set(short type) { return SetRangeLock(m_fd, type, m_start, m_length); }
  int m_fd;
  int64_t m_start, m_length;
  bool m_held = false;
};
}

CDbfFile* CDbfFile::Acquire(std::string_view path)
{
  std::string real;
  if (!DbfResolvePath(path, real))
  {
    DbfSetError(DbfError::NotFound, "Cannot find '" + std::string(path) + "'");
    return nullptr;
  }
  return AcquireResolved(real);
}

// The registry's lock is held while the file is opened, so two threads that ask for the same path
// get the same object. Each success counts one user and must be matched by a Release.
CDbfFile* CDbfFile::AcquireResolved(const std::string& real)
{
  std::lock_guard<std::mutex> guard(RegistryLock());
  auto it = Registry().find(real);
  if (it != Registry().end())
  {
    ++it->second->m_users;
    return it->second;
  }
  auto* file = new CDbfFile;
  if (!file->OpenAt(real))
  {
    // OpenAt may fail with the descriptor already open; the destructor closes it.
    delete file;
    return nullptr;
  }
  file->m_users = 1;
  Registry()[real] = file;
  return file;
}

void CDbfFile::SetLockTimeout(int milliseconds)
{
  g_lockTimeoutMs = milliseconds;
}

// The caller must hold a use of the file already, or the last Release could delete it before the
// count rises.
void CDbfFile::AddUser(CDbfFile* file)
{
  std::lock_guard<std::mutex> guard(RegistryLock());
  ++file->m_users;
}

// The last user removes the file from the registry, packs it if asked and deletes it, all under
// the registry's lock. A thread that acquires the same path meanwhile waits and then opens the
// finished file.
void CDbfFile::Release(CDbfFile* file)
{
  if (!file)
    return;
  std::lock_guard<std::mutex> guard(RegistryLock());
  if (--file->m_users > 0)
    return;
  Registry().erase(file->m_path);
  if (file->m_packPending)
    file->Pack();
  delete file;
}

// Writes the whole table to a temporary file in the same folder and renames it over the target, so
// another program opening the path finds either the old table or the complete new one. The
// header's own recordCount is ignored: 60 bytes of rows with a record length of 20 give 3.
bool CDbfFile::Write(std::string_view path, DbfHeader header, std::string_view rows)
{
  std::string real;
  if (!DbfResolvePath(path, real, false))
  {
    DbfSetError(DbfError::NotFound, "Cannot find the folder of '" + std::string(path) + "'");
    return false;
  }
  {
    std::lock_guard<std::mutex> guard(RegistryLock());
    // An open table is refused because its users would go on reading and writing the replaced file
    // through their descriptor.
    if (Registry().count(real))
    {
      DbfSetError(DbfError::BadArgument, "Cannot replace '" + real + "' while it is open");
      return false;
    }
  }
  // The test for 0 avoids a division by zero; the next check then rejects such a header.
  header.recordCount = header.recordLength ? static_cast<uint32_t>(rows.size() / header.recordLength) : 0;
  if (header.recordLength == 0 || rows.size() % header.recordLength != 0)
  {
    DbfSetError(DbfError::BadArgument, "The rows for '" + real + "' are not whole records");
    return false;
  }
  const std::vector<uint8_t> head = DbfEncodeHeader(header);
  const std::string temp = real + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
  {
    DbfSetError(DbfError::Io, "Cannot create '" + temp + "': " + SystemText(errno));
    return false;
  }
  const uint8_t end = kDbfFileEnd;
  const bool ok = WriteAll(fd, 0, head.data(), head.size()) &&
                  WriteAll(fd, static_cast<int64_t>(head.size()), rows.data(), rows.size()) &&
                  WriteAll(fd, static_cast<int64_t>(head.size() + rows.size()), &end, 1);
  // Saved because close may overwrite errno. When the writes succeeded, the message uses the errno
  // of close or rename instead.
  const int error = errno;
  // close stands first so that the descriptor is closed on every path, and its result counts
  // because a write error may surface only there.
  if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), real.c_str()) != 0)
  {
    DbfSetError(DbfError::Io, "Cannot write '" + real + "': " + SystemText(ok ? errno : error));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

// Gathered bytes need the descriptor, so they are written before it is closed.
CDbfFile::~CDbfFile()
{
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    FlushAllGathered();
  }
  if (m_fd >= 0)
    ::close(m_fd);
}

// Opens the file for writing, or for reading alone when permissions or a read-only file system
// forbid more, then checks the header in two steps and the file's size against it.
bool CDbfFile::OpenAt(const std::string& realPath)
{
  m_path = realPath;
  m_fd = ::open(realPath.c_str(), O_RDWR | O_CLOEXEC);
  m_writable = m_fd >= 0;
  if (m_fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    m_fd = ::open(realPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (m_fd < 0)
  {
    DbfSetError(DbfError::Io, "Cannot open '" + realPath + "': " + SystemText(errno));
    return false;
  }
  struct stat st;
  if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    DbfSetError(DbfError::BadFile, "'" + realPath + "' is not a file");
    return false;
  }
  const auto size = static_cast<uint64_t>(st.st_size);
  std::string error;
  uint8_t fixed[kDbfFileHeaderSize];
  const bool haveFixed = size >= kDbfFileHeaderSize && ReadAll(m_fd, 0, fixed, sizeof fixed);
  // `fixed` is not filled when the read failed, so the parser is then given a length of 0.
  bool ok = DbfParseFileHeader(fixed, haveFixed ? sizeof fixed : 0, m_header, error);
  if (ok)
  {
    // The fixed part tells the length of the whole header, which sizes this second read for the
    // field descriptions.
    std::vector<uint8_t> head(m_header.headerLength);
    const bool haveHead = size >= head.size() && ReadAll(m_fd, 0, head.data(), head.size());
    ok = DbfParseFields(head.data(), haveHead ? head.size() : 0, m_header, error);
  }
  // Computed in 64 bits, as the product can exceed 32. A header of 97 bytes and 10 records of 20
  // need 297; a longer file is accepted, since an end marker may follow the records.
  const uint64_t needed =
      uint64_t(m_header.headerLength) + uint64_t(m_header.recordCount) * uint64_t(m_header.recordLength);
  if (ok && size < needed)
  {
    error = "the header promises " + std::to_string(m_header.recordCount) + " records of " +
            std::to_string(m_header.recordLength) + " bytes, but the file has only " + std::to_string(size) +
            " bytes (truncated?)";
    ok = false;
  }
  if (!ok)
  {
    DbfSetError(DbfError::BadFile, "Damaged table '" + realPath + "': " + error);
    return false;
  }
  m_count = m_header.recordCount;
  return true;
}

uint32_t CDbfFile::RefreshCount()
{
  // Under the writers' lock, so a count read just before an append of this
  // process never overwrites the count that the append leaves.
  std::lock_guard<std::mutex> guard(m_mutex);
  return RefreshCountLocked();
}

// The caller holds m_mutex. Rereads the count that other programs may have raised, and keeps the
// known one when the read fails.
uint32_t CDbfFile::RefreshCountLocked()
{
  // A batch holds the whole table: nobody else appends, and the header's
  // count does not hold the batch's records yet.
  if (Batching())
    return m_count;
  uint8_t bytes[4];
  if (!ReadAll(m_fd, 4, bytes, sizeof bytes))
    return m_count;
  const uint32_t onDisk = DbfGetU32(bytes);
  struct stat st;
  // A count that is not the one already known: never believe it further
  // than the file's size backs it.
  if (onDisk != m_count && ::fstat(m_fd, &st) == 0)
  {
    // With a header of 97 bytes, records of 20 and a size of 298, room is 201 / 20 = 10, so a
    // header count of 12 is cut to 10. The lower bound of 0 covers a file that has shrunk below
    // its header.
    const int64_t room = (st.st_size - m_header.headerLength) / m_header.recordLength;
    m_count = static_cast<uint32_t>(std::max<int64_t>(0, std::min<int64_t>(onDisk, room)));
  }
  return m_count;
}

// Records count from 1: with a header of 97 bytes and records of 20, record 1 starts at 97 and
// record 3 at 137. `recno` must not be 0, as the unsigned subtraction would wrap.
int64_t CDbfFile::RecordOffset(uint32_t recno) const
{
  return int64_t(m_header.headerLength) + int64_t(recno - 1) * m_header.recordLength;
}

// Takes its reason from errno, so call it before anything else can change that.
void CDbfFile::IoError(const char* what)
{
  DbfSetError(DbfError::Io, std::string("Cannot ") + what + " '" + m_path + "': " + SystemText(errno));
}

// Answers all the records asked for or fails; a range that goes past the known count is not
// shortened. The sum is made in 64 bits so that it cannot wrap.
bool CDbfFile::ReadRecords(uint32_t first, uint32_t count, uint8_t* out)
{
  if (first < 1 || count == 0 || uint64_t(first) + count - 1 > m_count)
  {
    DbfSetError(DbfError::NoRecord, "No record " + std::to_string(first) + " in '" + m_path + "'");
    return false;
  }
  // With nothing gathered, reading does not need the mutex.
  if (!m_anyGathered.load())
    return ReadFromFile(first, count, out);
  std::lock_guard<std::mutex> guard(m_mutex);
  // Records a batch appended are not in the file yet.
  const size_t length = m_header.recordLength;
  // Splits the range at the last record in the file. With m_fileCount 10, first 9 and count 4, two
  // records come from the file, and records 11 and 12 from m_appended, starting at index 9 + 2 -
  // 10 - 1 = 0.
  const uint32_t inFile = m_appended.empty()    ? count
                          : first > m_fileCount ? 0
                                                : std::min(count, m_fileCount - first + 1);
  if (inFile > 0 && !ReadFromFile(first, inFile, out))
    return false;
  if (inFile < count)
    std::memcpy(out + size_t(inFile) * length,
                m_appended.data() + size_t(first + inFile - m_fileCount - 1) * length,
                size_t(count - inFile) * length);
  // Comes last, so that bytes waiting to be written win over those in the file.
  OverlayGathered(first, count, out);
  return true;
}

bool CDbfFile::ReadFromFile(uint32_t first, uint32_t count, uint8_t* out)
{
  // A read that meets the end of the file sets no error, so a zero left here afterwards means the
  // file is too short.
  errno = 0;
  if (!ReadAll(m_fd, RecordOffset(first), out, size_t(count) * m_header.recordLength))
  {
    if (errno == 0)
      DbfSetError(DbfError::Io, "Cannot read '" + m_path + "': the file ends before record " +
                                    std::to_string(first + count - 1));
    else
      IoError("read");
    return false;
  }
  return true;
}

// Copies only the bytes marked as changed; the rest of each record stays as read. The caller holds
// m_mutex. The loop compares a difference with `count`, which avoids an overflow of first + count.
void CDbfFile::OverlayGathered(uint32_t first, uint32_t count, uint8_t* out)
{
  const size_t length = m_header.recordLength;
  for (auto it = m_gathered.lower_bound(first); it != m_gathered.end() && it->first - first < count; ++it)
  {
    uint8_t* record = out + size_t(it->first - first) * length;
    for (size_t i = 0; i < length; ++i)
      if (it->second.changed[i])
        record[i] = it->second.bytes[i];
  }
}

// Remembers a write instead of doing it. A record appended in the running batch is changed
// directly in m_appended, as it has no bytes in the file: with m_fileCount 10, record 12 is at
// index 1. Other records get a buffer and a mark for each byte written. The caller has checked the
// range and holds m_mutex.
void CDbfFile::Gather(uint32_t recno, uint32_t offset, const void* data, size_t size)
{
  const size_t length = m_header.recordLength;
  if (Batching() && recno > m_fileCount)
  {
    std::memcpy(m_appended.data() + size_t(recno - m_fileCount - 1) * length + offset, data, size);
    return;
  }
  auto [found, added] = m_gathered.try_emplace(recno);
  if (added)
  {
    found->second.bytes.resize(length);
    found->second.changed.assign(length, 0);
  }
  std::memcpy(found->second.bytes.data() + offset, data, size);
  std::fill_n(found->second.changed.begin() + offset, size, uint8_t(1));
  m_anyGathered = true;
}

// Writes each unbroken stretch of changed bytes and leaves the others in the file alone: marks 0 1
// 1 0 1 give one write for bytes 1 to 2 and one for byte 4.
bool CDbfFile::FlushGathered(uint32_t recno)
{
  auto found = m_gathered.find(recno);
  if (found == m_gathered.end())
    return true;
  const Gathered g = std::move(found->second);
  // Removed before writing, so a failed write is reported once and not tried again; the loop in
  // FlushAllGathered depends on this to end.
  m_gathered.erase(found);
  m_anyGathered = !m_gathered.empty() || !m_appended.empty();
  for (size_t at = 0; at < g.changed.size();)
  {
    if (!g.changed[at])
    {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < g.changed.size() && g.changed[end])
      ++end;
    if (!WriteAll(m_fd, RecordOffset(recno) + int64_t(at), g.bytes.data() + at, end - at))
    {
      IoError("write");
      return false;
    }
    at = end;
  }
  return true;
}

bool CDbfFile::FlushAllGathered()
{
  bool ok = true;
  // The call stands left of && so that the remaining records are still written after one has
  // failed. `ok` remembers the failure.
  while (!m_gathered.empty())
    ok = FlushGathered(m_gathered.begin()->first) && ok;
  return FlushAppended() && ok;
}

// Writes the records with consecutive numbers that start at `first` and sets `next` behind them:
// from 4, 5, 6 and 9 it writes 4 to 6 and `next` stands on 9. Rewriting whole records is sound
// only under the whole-table lock that a batch holds.
bool CDbfFile::FlushRun(std::map<uint32_t, Gathered>::iterator first,
                        std::map<uint32_t, Gathered>::iterator& next)
{
  next = std::next(first);
  uint32_t count = 1;
  while (next != m_gathered.end() && next->first == first->first + count)
    ++next, ++count;
  if (count == 1)
    return FlushGathered(first->first);
  // The whole table is locked: the records are read, overlaid and written
  // back whole, one write for the run.
  const size_t length = m_header.recordLength;
  std::vector<uint8_t> run(size_t(count) * length);
  if (!ReadFromFile(first->first, count, run.data()))
    return false;
  OverlayGathered(first->first, count, run.data());
  // Taken before the erase, which makes `first` invalid.
  const int64_t start = RecordOffset(first->first);
  m_gathered.erase(first, next);
  m_anyGathered = !m_gathered.empty() || !m_appended.empty();
  if (!WriteAll(m_fd, start, run.data(), run.size()))
  {
    IoError("write");
    return false;
  }
  return true;
}

bool CDbfFile::FlushAppended()
{
  if (m_appended.empty())
    return true;
  // The records and the end marker in one write, then the count.
  std::vector<uint8_t> tail = std::move(m_appended);
  m_appended.clear();
  m_anyGathered = !m_gathered.empty();
  tail.push_back(kDbfFileEnd);
  // Starts where the old end marker stands and overwrites it. The count follows last, so the
  // header never announces records that are not yet written.
  if (!WriteAll(m_fd, RecordOffset(m_fileCount + 1), tail.data(), tail.size()) || !WriteCount(m_count))
  {
    IoError("append to");
    // The records did not get in, so the count returns to what the file held, and the new
    // generation makes cursors drop what they read ahead.
    m_count = m_fileCount;
    ++m_generation;
    return false;
  }
  m_fileCount = m_count;
  return true;
}

bool CDbfFile::CheckWritable()
{
  if (!m_writable)
    DbfSetError(DbfError::ReadOnly, "The table '" + m_path + "' cannot be written");
  return m_writable;
}

// On success the lock outlives this call, until UnlockRange or the closing of the file drops it.
bool CDbfFile::LockRange(int64_t start, int64_t length)
{
  RangeLock lock(m_fd, start, length);
  if (!lock.Acquire())
  {
    DbfSetError(DbfError::Locked, "The table '" + m_path + "' is locked by another program");
    return false;
  }
  lock.Keep();
  return true;
}

void CDbfFile::UnlockRange(int64_t start, int64_t length)
{
  SetRangeLock(m_fd, F_UNLCK, start, length);
}

bool CDbfFile::LockRecord(uint32_t recno)
{
  std::unique_lock<std::mutex> guard(m_mutex);
  // A thread that holds the whole table has this record covered already.
  if (HoldsAll())
    return true;
  if (!WaitForOtherThreads(guard))
    return false;
  if (!LockRange(RecordOffset(recno), m_header.recordLength))
  {
    // Replaces the general message of LockRange with one that names the record.
    DbfSetError(DbfError::Locked, "Record " + std::to_string(recno) + " of '" + m_path + "' is locked");
    return false;
  }
  return true;
}

// The gathered bytes go to the file before the lock is dropped, so the next program to lock the
// record reads them. The lock is dropped even if that write failed.
bool CDbfFile::UnlockRecord(uint32_t recno)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  // A batch writes its records when it ends.
  const bool written = Batching() || FlushGathered(recno);
  // The program's file locks are shared by its threads: while one of them
  // holds the whole file, its lock stays whole.
  if (m_lockOwner == std::thread::id())
    UnlockRange(RecordOffset(recno), m_header.recordLength);
  return written;
}

// With `locked` set, meaning the caller holds the record's lock, or in a batch, the bytes are
// gathered for a later flush. Otherwise the record is locked just for this call and the bytes go
// straight to the file.
bool CDbfFile::WriteRecord(uint32_t recno, uint32_t offset, const void* data, size_t size, bool locked)
{
  if (!CheckWritable())
    return false;
  if (recno < 1 || recno > m_count || offset + size > m_header.recordLength)
  {
    DbfSetError(DbfError::NoRecord, "No record " + std::to_string(recno) + " to write in '" + m_path + "'");
    return false;
  }
  std::unique_lock<std::mutex> guard(m_mutex);
  if (!WaitForOtherThreads(guard))
    return false;
  if (locked || Batching())
  {
    ++m_generation;
    Gather(recno, offset, data, size);
    return true;
  }
  // Bytes gathered for the record go first, so the writes keep their order.
  if (!FlushGathered(recno))
    return false;
  const int64_t start = RecordOffset(recno);
  RangeLock lock(m_fd, start, m_header.recordLength);
  // A thread that holds the whole table takes no record lock here: dropping it at the end of the
  // scope would cut a hole in the whole-file lock.
  if (!HoldsAll() && !locked && !lock.Acquire())
  {
    DbfSetError(DbfError::Locked, "Record " + std::to_string(recno) + " of '" + m_path + "' is locked");
    return false;
  }
  // Raised before the write, since a write that fails may still have changed some bytes.
  ++m_generation;
  if (!WriteAll(m_fd, start + offset, data, size))
  {
    IoError("write");
    return false;
  }
  return true;
}

// Writes seven bytes from offset 1: the year less 1900 (2024 gives 124), the month, the day, and
// the count, which thus lands at offset 4, where RefreshCountLocked reads it. The stamp is made on
// a copy, so m_header stays as it was opened.
bool CDbfFile::WriteCount(uint32_t count)
{
  DbfHeader stamp = m_header;
  DbfStampToday(stamp);
  uint8_t bytes[7] = {static_cast<uint8_t>(stamp.year - 1900), static_cast<uint8_t>(stamp.month),
                      static_cast<uint8_t>(stamp.day)};
  DbfPutU32(bytes + 3, count);
  return WriteAll(m_fd, 1, bytes, sizeof bytes);
}

bool CDbfFile::Append(const uint8_t* record, uint32_t& recno)
{
  if (!CheckWritable())
    return false;
  std::unique_lock<std::mutex> guard(m_mutex);
  if (!WaitForOtherThreads(guard))
    return false;
  // All appenders lock this same byte, so one at a time picks the next record number, while record
  // locks remain free for others.
  RangeLock lock(m_fd, kAppendLockOffset, 1);
  if (!HoldsAll() && !lock.Acquire())
  {
    DbfSetError(DbfError::Locked, "The table '" + m_path + "' is locked by another program");
    return false;
  }
  // Must be read under the append lock. With an older count, two programs could write their
  // records to the same place.
  const uint32_t count = RefreshCountLocked();
  if (count == UINT32_MAX)
  {
    DbfSetError(DbfError::BadValue, "The table '" + m_path + "' is full");
    return false;
  }
  ++m_generation;
  if (Batching())
  {
    // The record stays in memory until the batch is written, but the count rises at once, so that
    // ReadRecords and WriteRecord accept its number.
    m_appended.insert(m_appended.end(), record, record + m_header.recordLength);
    m_anyGathered = true;
    m_count = recno = count + 1;
    return true;
  }
  // The record and the end marker in one write, then the count.
  std::vector<uint8_t> tail(record, record + m_header.recordLength);
  tail.push_back(kDbfFileEnd);
  if (!WriteAll(m_fd, RecordOffset(count + 1), tail.data(), tail.size()) || !WriteCount(count + 1))
  {
    IoError("append to");
    return false;
  }
  m_count = recno = count + 1;
  return true;
}

// Read under m_mutex. An owner equal to a default thread id means that no thread holds the table.
bool CDbfFile::HoldsAll() const
{
  return m_lockOwner == std::this_thread::get_id();
}

// Returns at once when the table is free or held by this thread. While waiting it gives up the
// mutex, so anything read from the shared state before the call may have changed.
bool CDbfFile::WaitForOtherThreads(std::unique_lock<std::mutex>& guard)
{
  const auto free = [this] { return m_lockOwner == std::thread::id() || HoldsAll(); };
  if (m_lockFreed.wait_for(guard, std::chrono::milliseconds(g_lockTimeoutMs.load()), free))
    return true;
  DbfSetError(DbfError::Locked, "The table '" + m_path + "' is locked by another thread");
  return false;
}

// Locks are not counted: a second call by the same thread succeeds without effect, and a single
// UnlockAll releases the table. The range 0, 0 also covers the byte that appenders lock.
bool CDbfFile::LockAll()
{
  // The file lock keeps other programs out; the owner keeps out the other
  // threads of this one, which share the program's file locks.
  std::unique_lock<std::mutex> guard(m_mutex);
  if (HoldsAll())
    return true;
  if (!WaitForOtherThreads(guard) || !LockRange(0, 0))
    return false;
  // Set only after the file lock is obtained, so a failure leaves the table free for other
  // threads.
  m_lockOwner = std::this_thread::get_id();
  return true;
}

bool CDbfFile::UnlockAll()
{
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!HoldsAll())
      return true;
    // A batch keeps the lock until it ends, and then drops it.
    if (Batching())
    {
      // Passes the duty of unlocking to EndBatch.
      m_batchLocked = true;
      return true;
    }
    UnlockRange(0, 0);
    m_lockOwner = std::thread::id();
  }
  // Comes after the mutex is released, so that a woken thread can take it immediately.
  m_lockFreed.notify_all();
  return true;
}

// The outermost call takes the whole table unless the thread has it already; calls within it only
// raise the depth. m_batchLocked notes that the lock belongs to the batch, so EndBatch leaves one
// taken earlier by LockAll in place.
bool CDbfFile::BeginBatch()
{
  if (!CheckWritable())
    return false;
  std::unique_lock<std::mutex> guard(m_mutex);
  if (Batching() && HoldsAll())
  {
    ++m_batchDepth;
    return true;
  }
  if (!HoldsAll())
  {
    if (!WaitForOtherThreads(guard) || !LockRange(0, 0))
      return false;
    m_lockOwner = std::this_thread::get_id();
    m_batchLocked = true;
  }
  // Comes before the depth is set, because RefreshCountLocked stops reading the header once a
  // batch is running. The result marks the border between records in the file and those the batch
  // appends.
  m_fileCount = RefreshCountLocked();
  m_batchDepth = 1;
  return true;
}

bool CDbfFile::EndBatch()
{
  bool ok = true;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Only the call that matches the outermost BeginBatch goes on: after two begins, the first end
    // lowers the depth to 1 and returns, the second writes.
    if (!Batching() || !HoldsAll() || --m_batchDepth > 0)
      return true;
    for (auto it = m_gathered.begin(); it != m_gathered.end();)
    {
      auto next = it;
      ok = FlushRun(it, next) && ok;
      it = next;
    }
    ok = FlushAppended() && ok;
    // A lock the thread had before the batch stays held.
    if (!std::exchange(m_batchLocked, false))
      return ok;
    UnlockRange(0, 0);
    m_lockOwner = std::thread::id();
  }
  m_lockFreed.notify_all();
  return ok;
}

// Removes deleted records by copying each live one to the next free place. With record 2 of 3
// deleted, record 1 stays, record 3 moves to place 2 and `kept` ends at 2. Records after a removed
// one get new numbers.
bool CDbfFile::Pack()
{
  if (!CheckWritable())
    return false;
  std::lock_guard<std::mutex> guard(m_mutex);
  RangeLock lock(m_fd, 0, 0);
  if (!HoldsAll() && !lock.Acquire())
  {
    DbfSetError(DbfError::Locked, "The table '" + m_path + "' is locked by another program; not packed");
    return false;
  }
  // Gathered bytes are filed by record number, so they must be in the file before the numbers
  // change.
  if (!FlushAllGathered())
    return false;
  const uint32_t count = RefreshCountLocked();
  const size_t length = m_header.recordLength;
  // Move the live records down in place, a block at a time.
  constexpr uint32_t kBlock = 256;
  std::vector<uint8_t> buffer(size_t(kBlock) * length);
  uint32_t kept = 0;
  for (uint32_t first = 1; first <= count; first += kBlock)
  {
    const uint32_t n = std::min(kBlock, count - first + 1);
    // The block is in memory before any of its records move, and the target is never ahead of the
    // source, so no unread record is overwritten.
    if (!ReadAll(m_fd, RecordOffset(first), buffer.data(), n * length))
      return IoError("pack"), false;
    for (uint32_t i = 0; i < n; ++i)
    {
      const uint8_t* record = buffer.data() + i * length;
      if (record[0] == static_cast<uint8_t>(kDbfDeletedFlag))
        continue;
      // Until the first deleted record is met, each record is already in its place and needs no
      // write.
      if (kept + 1 != first + i && !WriteAll(m_fd, RecordOffset(kept + 1), record, length))
        return IoError("pack"), false;
      ++kept;
    }
  }
  const uint8_t end = kDbfFileEnd;
  const int64_t at = RecordOffset(kept + 1);
  // The file ends right after its marker: with a header of 97 bytes, records of 20 and 2 kept, the
  // marker is at 137 and the size becomes 138.
  if (!WriteCount(kept) || !WriteAll(m_fd, at, &end, 1) || ::ftruncate(m_fd, at + 1) != 0)
    return IoError("pack"), false;
  m_count = kept;
  ++m_generation;
  return true;
}
