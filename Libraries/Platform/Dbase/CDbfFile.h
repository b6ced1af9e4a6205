#pragma once

#include "Platform/Dbase/DbfFormat.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The state of one open table file, shared by every cursor on it in this
// process: one descriptor, the header and the record count. Files are kept in
// a process-wide registry under their real path, so opening the same file
// again (under any spelling of its path) reaches the same state. The file is
// closed when its last user releases it, after packing it when a user asked
// for that; so a pack never runs under an open cursor of this process.
//
// Every change is on disk when the call returns: records are written through,
// and an append updates the header's record count at once. Writers take
// fcntl locks, so two processes never append over each other; a whole-table
// lock (LockAll) keeps out the other programs and the other threads of this
// one, and a cursor
// that reaches the end of its known records looks again at the header's count
// to see rows that another process appended.
class CDbfFile
{
public:
  // The shared state of the table at `path` (case and '\' are forgiven),
  // opened on first use; null with the engine's error set on failure.
  static CDbfFile* Acquire(std::string_view path);
  // The same for a path that DbfResolvePath already turned into a real path.
  static CDbfFile* AcquireResolved(const std::string& realPath);
  // One more user of a file already acquired.
  static void AddUser(CDbfFile* file);
  static void Release(CDbfFile* file);
  // How long a writer waits for another program's lock (3 s at start).
  static void SetLockTimeout(int milliseconds);

  // Writes a whole new table: the header (its record count taken from the
  // rows), the rows (recordLength bytes each, deletion flag first) and the
  // end marker, through a temporary file that then replaces `path`. Refuses a
  // table that is open in this process.
  static bool Write(std::string_view path, DbfHeader header, std::string_view rows);

  const std::string& Path() const { return m_path; }
  const DbfHeader& Header() const { return m_header; }
  uint32_t RecordCount() const { return m_count.load(); }
  // Re-reads the record count from the header on disk (another process may
  // have appended) and returns it.
  uint32_t RefreshCount();
  // Bumped by every write of this process; cursors drop what they read ahead.
  uint64_t Generation() const { return m_generation.load(); }

  // Reads `count` records from `first` (1-based) into `out`.
  bool ReadRecords(uint32_t first, uint32_t count, uint8_t* out);
  // Writes bytes of record `recno` from `offset` (0 is the deletion flag),
  // under the record's lock. `locked`: the caller holds it (LockRecord); the
  // bytes are then gathered and reach the file when the record is unlocked,
  // in one write per run of changed bytes, so that another program reads
  // the record whole, before or after the series. This process reads them
  // at once, and its other writes to the record go after them.
  bool WriteRecord(uint32_t recno, uint32_t offset, const void* data, size_t size, bool locked = false);
  // The lock of one record, held over a series of writes.
  bool LockRecord(uint32_t recno);
  // Writes the record's gathered bytes and drops its lock; false (error
  // set) when the bytes could not be written.
  bool UnlockRecord(uint32_t recno);
  // Appends a record and returns its number.
  bool Append(const uint8_t* record, uint32_t& recno);

  void RequestPack() { m_packPending = true; }
  bool LockAll();
  bool UnlockAll();

  // A batch of changes under one whole-table lock, for a writer that
  // changes many records at once: record writes and appends stay in memory
  // (this process reads them at once) and reach the file when the last
  // batch of the thread ends, in record order and in as few writes as the
  // runs of changed records allow, the appended records before the header's
  // count. So another program sees the rows before the batch or after it,
  // and a crash leaves the rows of the batch's first records changed and
  // never a count beyond the rows written. Batches nest; the whole-table
  // lock (LockAll) stays until the last one ends. EndBatch is false (error
  // set) when the changes could not be written.
  bool BeginBatch();
  bool EndBatch();

  CDbfFile(const CDbfFile&) = delete;
  CDbfFile& operator=(const CDbfFile&) = delete;

private:
  CDbfFile() = default;
  ~CDbfFile();

  bool OpenAt(const std::string& realPath);
  uint32_t RefreshCountLocked();
  bool CheckWritable();
  bool Pack();
  bool WriteCount(uint32_t count);
  bool LockRange(int64_t start, int64_t length);
  // The calling thread locked the whole table.
  bool HoldsAll() const;
  // Waits, up to the lock timeout, while another thread of this process has
  // the whole table locked; false with the error set when it still has.
  bool WaitForOtherThreads(std::unique_lock<std::mutex>& guard);
  void UnlockRange(int64_t start, int64_t length);
  int64_t RecordOffset(uint32_t recno) const;
  void IoError(const char* what);
  bool ReadFromFile(uint32_t first, uint32_t count, uint8_t* out);

  // A held record's bytes not yet in the file, and which of them changed.
  struct Gathered
  {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> changed;
  };
  // With m_mutex held: writes the record's gathered bytes (if any) and
  // forgets them; every record's and the batch's appended records, for
  // FlushAllGathered.
  bool FlushGathered(uint32_t recno);
  bool FlushAllGathered();
  // Writes the gathered records from `first` on that follow each other
  // without a gap, read whole, overlaid and written in one piece; answers
  // the first record not written.
  bool FlushRun(std::map<uint32_t, Gathered>::iterator first, std::map<uint32_t, Gathered>::iterator& next);
  bool FlushAppended();
  // Lays the gathered bytes over records first.. read from the file.
  void OverlayGathered(uint32_t first, uint32_t count, uint8_t* out);
  // With m_mutex held: gathers bytes of a record of the file, or changes an
  // appended record of the batch in place.
  void Gather(uint32_t recno, uint32_t offset, const void* data, size_t size);
  bool Batching() const { return m_batchDepth > 0; }

  std::string m_path;
  DbfHeader m_header;
  int m_fd = -1;
  bool m_writable = false;
  int m_users = 0; // guarded by the registry lock
  std::atomic<bool> m_packPending{false};
  // The thread that locked the whole table (none: the default id).
  std::thread::id m_lockOwner;
  std::mutex m_mutex; // one writer of this process at a time
  std::condition_variable m_lockFreed;
  std::atomic<uint32_t> m_count{0};
  std::map<uint32_t, Gathered> m_gathered; // by record number; guarded by m_mutex
  std::atomic<bool> m_anyGathered{false};  // m_gathered or m_appended is not empty
  // The batch: its depth, whether it took the whole-table lock, the records
  // it appended (from m_fileCount + 1 on), and the count the file's header
  // holds. All guarded by m_mutex.
  int m_batchDepth = 0;
  bool m_batchLocked = false;
  std::vector<uint8_t> m_appended;
  uint32_t m_fileCount = 0;
  std::atomic<uint64_t> m_generation{0};
};
