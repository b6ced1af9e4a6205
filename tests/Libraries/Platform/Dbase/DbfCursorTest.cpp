#include "DbfTestTables.h"

#include "Platform/Dbase/CDbfCursor.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using namespace dbftest;

namespace
{
class DbfCursorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    WriteTable(m_dir / "Units.dbf", {"ID:C:4", "LEVEL:N:3"},
               {{"a", "1"}, {"*", "b", "2"}, {"c", "3"}, {"d", "4"}});
  }
  std::string Path(const char* name = "Units.dbf") const { return (m_dir / name).string(); }

  static std::string Id(const CDbfCursor& c) { return std::string(c.Raw(*c.FindField("ID"))); }

  zvtest::TempDir m_dir;
};

int OpenDescriptors()
{
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++n;
  return n;
}
}

TEST_F(DbfCursorTest, ClonesHaveTheirOwnPositionOverOneSharedFile)
{
  // Backslashes and another letter case reach the same file.
  const std::string odd = (m_dir.Path() / "UNITS.DBF").string();
  auto first = CDbfCursor::Open(Path());
  ASSERT_TRUE(first) << DbfLastErrorText();
  const int descriptors = OpenDescriptors();
  std::vector<std::unique_ptr<CDbfCursor>> clones;
  for (int i = 0; i < 50; ++i)
    clones.push_back(i % 2 ? first->Clone() : CDbfCursor::Open(odd));
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_EQ(clones[0]->Path(), first->Path());

  first->Skip(2);
  EXPECT_EQ(Id(*first), "c   ");
  EXPECT_EQ(Id(*clones[0]), "a   ");
  EXPECT_TRUE(clones[0]->Deleted() == false && clones[0]->Skip(1) && clones[0]->Deleted());

  // A record appended through one cursor is there for every other.
  ASSERT_TRUE(clones[1]->AppendBlank());
  ASSERT_TRUE(clones[1]->Put(*clones[1]->FindField("ID"), "e   "));
  first->Skip(2);
  EXPECT_EQ(Id(*first), "e   ");
  EXPECT_EQ(first->RecordNumber(), 5u);
  first->Skip(1);
  EXPECT_TRUE(first->Eof());
  EXPECT_EQ(Id(*first), "    "); // the end reads as blanks
}

TEST_F(DbfCursorTest, PackWaitsForTheLastCursorOfTheFile)
{
  auto a = CDbfCursor::Open(Path());
  auto b = a->Clone();
  a->PackOnClose();
  a.reset();
  // The sibling still sees the deleted record where it was.
  ASSERT_TRUE(b->GoTo(2));
  EXPECT_TRUE(b->Deleted());
  EXPECT_EQ(b->RecordCount(), 4u);
  b.reset();

  auto c = CDbfCursor::Open(Path());
  EXPECT_EQ(c->RecordCount(), 3u);
  std::string ids;
  for (; !c->Eof(); c->Skip(1))
    ids += Id(*c)[0];
  EXPECT_EQ(ids, "acd");
  const std::string bytes = zvtest::ReadFile(Path());
  EXPECT_EQ(bytes.size(), 32u + 2 * 32 + 1 + 3 * 8 + 1);
  EXPECT_EQ(bytes.back(), '\x1A');
}

TEST_F(DbfCursorTest, WritesAreOnDiskAtOnce)
{
  auto c = CDbfCursor::Open(Path());
  ASSERT_TRUE(c->Skip(2));
  ASSERT_TRUE(c->Put(*c->FindField("LEVEL"), " 42"));
  ASSERT_TRUE(c->SetDeleted(true));
  ASSERT_TRUE(c->AppendBlank());
  const std::string bytes = zvtest::ReadFile(Path());
  const size_t header = 32 + 2 * 32 + 1;
  EXPECT_EQ(bytes.substr(header + 2 * 8, 8), "*c    42");
  EXPECT_EQ(bytes[4], 5); // the record count in the header
  EXPECT_EQ(bytes.substr(header + 4 * 8), std::string(8, ' ') + "\x1A");
  // A value of the wrong width and a write at the end are refused.
  EXPECT_FALSE(c->Put(*c->FindField("LEVEL"), "1"));
  EXPECT_EQ(DbfLastError(), DbfError::BadValue);
  c->Skip(1);
  EXPECT_FALSE(c->Put(*c->FindField("LEVEL"), "  1"));
  EXPECT_EQ(DbfLastError(), DbfError::NoRecord);
}

TEST_F(DbfCursorTest, AHeldRecordReachesTheFileWholeWhenReleased)
{
  const size_t at = 32 + 2 * 32 + 1 + 2 * 8; // the third record
  // Each of the ways that end a series of writes.
  const std::function<bool(CDbfCursor&)> releases[] = {
      [](CDbfCursor& c) { return c.ReleaseRecord(); },
      [](CDbfCursor& c) { return c.Skip(1); },
      [](CDbfCursor& c) { return c.AppendBlank(); },
      [](CDbfCursor& c) { return c.SetDeleted(true); },
  };
  for (const auto& release : releases)
  {
    SetUp();
    auto c = CDbfCursor::Open(Path());
    ASSERT_TRUE(c->Skip(2) && c->HoldRecord());
    ASSERT_TRUE(c->Put(*c->FindField("ID"), "zz  "));
    EXPECT_EQ(zvtest::ReadFile(Path()).substr(at, 8), " c     3"); // not yet in the file
    // Another cursor of this program reads the held bytes at once, and its
    // own write to the record goes after them.
    auto other = c->Clone();
    ASSERT_TRUE(other->GoTo(3));
    EXPECT_EQ(Id(*other), "zz  ");
    ASSERT_TRUE(other->Put(*other->FindField("LEVEL"), " 42"));
    EXPECT_EQ(zvtest::ReadFile(Path()).substr(at, 8), " zz   42");
    ASSERT_TRUE(c->Put(*c->FindField("ID"), "yy  "));
    ASSERT_TRUE(release(*c));
    EXPECT_EQ(zvtest::ReadFile(Path()).substr(at + 1, 7), "yy   42");
  }
}

// A batch keeps its writes and appends in memory, where this program's
// cursors read them, and writes them when the outermost batch ends: the file
// is then byte for byte what the same changes make one by one.
TEST_F(DbfCursorTest, ABatchReachesTheFileInOneGoWhenItEnds)
{
  // A walk that writes each record as it reads it, a deletion and appends.
  const auto change = [](CDbfCursor& c)
  {
    for (c.GoTop(); !c.Eof(); c.Skip(1))
    {
      std::string level(c.Raw(*c.FindField("LEVEL")));
      level[1] = '9';
      ASSERT_TRUE(c.HoldRecord() && c.Put(*c.FindField("LEVEL"), level) && c.ReleaseRecord());
    }
    ASSERT_TRUE(c.GoTo(3) && c.SetDeleted(true));
    for (const char* id : {"e   ", "f   "})
      ASSERT_TRUE(c.AppendBlank() && c.Put(*c.FindField("ID"), id));
  };
  WriteTable(m_dir / "Copy.dbf", {"ID:C:4", "LEVEL:N:3"},
             {{"a", "1"}, {"*", "b", "2"}, {"c", "3"}, {"d", "4"}});
  auto plain = CDbfCursor::Open(Path("Copy.dbf"));
  change(*plain);

  const std::string before = zvtest::ReadFile(Path());
  auto c = CDbfCursor::Open(Path());
  auto other = c->Clone();
  ASSERT_TRUE(c->BeginBatch() && c->BeginBatch());
  change(*c);
  EXPECT_EQ(zvtest::ReadFile(Path()), before);
  EXPECT_EQ(other->RecordCount(), 6u);
  std::string seen;
  for (other->GoTop(); !other->Eof(); other->Skip(1))
    seen +=
        std::string(other->Deleted() ? "*" : "") + Id(*other)[0] + other->Raw(*other->FindField("LEVEL"))[1];
  EXPECT_EQ(seen, "a9*b9*c9d9e f ");

  // Other threads wait for the batch as for a whole-table lock.
  CDbfFile::SetLockTimeout(50);
  std::thread([&] { EXPECT_FALSE(other->Put(*other->FindField("ID"), "o   ")); }).join();
  ASSERT_TRUE(c->EndBatch());
  EXPECT_EQ(zvtest::ReadFile(Path()), before);
  ASSERT_TRUE(c->EndBatch());
  EXPECT_EQ(zvtest::ReadFile(Path()), zvtest::ReadFile(Path("Copy.dbf")));
  std::thread([&] { EXPECT_TRUE(other->LockAll() && other->Unlock()) << DbfLastErrorText(); }).join();
  CDbfFile::SetLockTimeout(3000);
}

TEST_F(DbfCursorTest, RecordsAppendedByAnotherWriterBecomeVisible)
{
  auto c = CDbfCursor::Open(Path());
  c->Skip(10);
  ASSERT_TRUE(c->Eof());
  // Another program appends behind our back: record and header count.
  std::string bytes = zvtest::ReadFile(Path());
  bytes.pop_back();
  bytes += " x     7\x1A";
  bytes[4] = 5;
  zvtest::WriteFile(Path(), bytes);
  ASSERT_TRUE(c->GoTo(4));
  c->Skip(1);
  EXPECT_FALSE(c->Eof());
  EXPECT_EQ(Id(*c), "x   ");
}

TEST_F(DbfCursorTest, ALockOfAnotherProcessKeepsWritersOut)
{
  auto c = CDbfCursor::Open(Path());
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    // The inherited descriptor is shared, but fcntl locks belong to the process.
    const char ok = c->LockAll() ? 'y' : 'n';
    [[maybe_unused]] ssize_t n = write(toParent[1], &ok, 1);
    char done;
    n = read(toChild[0], &done, 1);
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(toParent[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  CDbfFile::SetLockTimeout(50);
  EXPECT_FALSE(c->AppendBlank());
  EXPECT_EQ(DbfLastError(), DbfError::Locked);
  EXPECT_FALSE(c->Put(*c->FindField("ID"), "zz  "));
  EXPECT_EQ(c->RecordCount(), 4u);
  ASSERT_EQ(write(toChild[1], "x", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(c->AppendBlank()) << DbfLastErrorText();
  CDbfFile::SetLockTimeout(3000);
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
    close(fd);
}

// A whole-table lock keeps out the other threads of this program too (the
// file locks belong to the whole process): their writes and locks wait for
// the unlock, and fail when it does not come in time.
TEST_F(DbfCursorTest, ALockOfAnotherThreadKeepsWritersOut)
{
  auto holder = CDbfCursor::Open(Path());
  auto other = holder->Clone();
  ASSERT_TRUE(holder->LockAll());
  EXPECT_TRUE(holder->Put(*holder->FindField("ID"), "h   ")); // the holder writes on

  CDbfFile::SetLockTimeout(50);
  std::thread(
      [&]
      {
        EXPECT_FALSE(other->Put(*other->FindField("ID"), "o   "));
        EXPECT_EQ(DbfLastError(), DbfError::Locked);
        EXPECT_NE(std::string(DbfLastErrorText()).find("another thread"), std::string::npos);
        EXPECT_FALSE(other->AppendBlank());
        EXPECT_FALSE(other->LockAll());
      })
      .join();
  EXPECT_EQ(other->RecordCount(), 4u);

  CDbfFile::SetLockTimeout(10000);
  std::atomic<bool> unlocked{false};
  std::thread waiter(
      [&]
      {
        EXPECT_TRUE(other->AppendBlank()) << DbfLastErrorText();
        EXPECT_TRUE(unlocked);
        EXPECT_TRUE(other->LockAll());
        EXPECT_TRUE(other->Unlock());
      });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  unlocked = true;
  EXPECT_TRUE(holder->Unlock());
  waiter.join();
  EXPECT_EQ(holder->RecordCount(), 5u);
  CDbfFile::SetLockTimeout(3000);
}

TEST_F(DbfCursorTest, DamagedFilesAreRefusedWithAReason)
{
  const std::string good = zvtest::ReadFile(Path());
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  auto patched = [&](size_t at, std::string with)
  {
    std::string b = good;
    b.replace(at, with.size(), with);
    return b;
  };
  const Case cases[] = {
      {"empty", "", "too short"},
      {"cut in the header", good.substr(0, 50), "ends inside its header"},
      {"cut in the records", good.substr(0, good.size() - 10), "truncated"},
      {"count lies", patched(4, "\x09"), "promises 9 records"},
      {"huge count", patched(4, "\xFF\xFF\xFF\x7F"), "truncated"},
      {"record length lies", patched(10, "\x09"), "record length 9"},
      {"header length lies", patched(8, std::string("\x10\x00", 2)), "no room for a field"},
      {"not a table", patched(0, "\x8C"), "version byte 0x8C"},
      {"field of width 0", patched(32 + 16, std::string(1, '\0')), "width 0"},
  };
  for (const Case& c : cases)
  {
    zvtest::WriteFile(Path("Bad.dbf"), c.bytes);
    DbfClearError();
    EXPECT_FALSE(CDbfCursor::Open(Path("Bad.dbf"))) << c.name;
    EXPECT_NE(std::string(DbfLastErrorText()).find(c.reason), std::string::npos)
        << c.name << ": " << DbfLastErrorText();
  }
  EXPECT_FALSE(CDbfCursor::Open(Path("Missing.dbf")));
  EXPECT_EQ(DbfLastError(), DbfError::NotFound);
  EXPECT_FALSE(CDbfCursor::Open(m_dir.Path().string()));
  EXPECT_FALSE(CDbfCursor::Open(""));
}

// The file shrinks under an open cursor, past what it has read ahead: moving
// onto a record that is gone fails, reports why and stands at the end, so a
// walk until the end ends.
TEST_F(DbfCursorTest, ARecordThatCannotBeReadStandsAtTheEnd)
{
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 300; ++i)
    rows.push_back({std::to_string(i), std::string(180, 'x')});
  WriteTable(m_dir / "Long.dbf", {"ID:C:4", "TEXT:C:200"}, rows);
  const auto size = std::filesystem::file_size(Path("Long.dbf"));
  auto cursor = CDbfCursor::Open(Path("Long.dbf"));
  ASSERT_TRUE(cursor) << DbfLastErrorText();
  std::filesystem::resize_file(Path("Long.dbf"), size - 1 - 100 * 205);

  int steps = 0;
  bool failed = false;
  while (!cursor->Eof() && steps <= 300)
  {
    ++steps;
    DbfClearError();
    failed = !cursor->Skip(1) || failed;
  }
  EXPECT_TRUE(cursor->Eof());
  EXPECT_TRUE(failed);
  EXPECT_LE(steps, 200);
  EXPECT_EQ(DbfLastError(), DbfError::Io);
  EXPECT_NE(std::string(DbfLastErrorText()).find("ends before record"), std::string::npos)
      << DbfLastErrorText();
  EXPECT_EQ(Id(*cursor), "    ");

  // Going to a record that is gone fails the same way.
  EXPECT_FALSE(cursor->GoTo(250));
  EXPECT_TRUE(cursor->Eof());
}
