#include "Base/Containers/SmartPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Platform/Dbase/CDbfFile.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
class DBTableTest : public ::testing::Test
{
protected:
  void SetUp() override { m_env.Reset(OpenDbEnvironment("")); }

  // Builds <name>.dbf in the test folder from CSV text with our content tool.
  std::string Build(const std::string& name, const std::string& csv)
  {
    const std::string in = (m_dir / (name + ".csv")).string();
    const std::string out = (m_dir / (name + ".dbf")).string();
    zvtest::WriteFile(in, csv);
    const std::string command = zvtest::ToolPath("dbfbuild").string() + " '" + out + "' '" + in + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }

  CDBTable Open(const std::string& path, const char* filter = ".T.")
  {
    CDBTable table;
    m_env->OpenTable(table, path.c_str(), filter, 0);
    return table;
  }

  static std::string Text(const CDBTable& t, const char* field)
  {
    char buffer[256];
    return t.ReadString(field, buffer) ? buffer : "<fail>";
  }

  // The values of a field over the remaining visible rows, joined by commas.
  static std::string Column(CDBTable& t, const char* field)
  {
    std::string out;
    for (; !t.Eof(); t.Next())
    {
      if (!out.empty())
        out += ',';
      out += Text(t, field);
    }
    return out;
  }

  zvtest::TempDir m_dir;
  SmartPtr<IDBenvironment> m_env;
};

const char* const kUnits = "OWNER:C:10,NAME:C:8,LEVEL:N:4,BIG:L:1\n"
                           "G000UU0001,Ogre,3,T\n"
                           "g000uu0001,Troll,-2,f\n"
                           "G000UU0002,Orc,10,\n"
                           "G000UU0001,Imp,,Y\n";
}

TEST_F(DBTableTest, OneFileOpensTwiceWithIndependentCursors)
{
  const std::string path = Build("Units", kUnits);
  CDBTable a = Open(path);
  // The code builds paths with backslashes and any letter case.
  std::string odd = (m_dir.Path() / "UNITS.DBF").string();
  odd[odd.rfind('/')] = '\\';
  CDBTable b = Open(odd);
  ASSERT_TRUE(a.IsOpen() && b.IsOpen()) << m_env->GetErrorText();
  // A second table of a file is a clone of the first and carries its name.
  EXPECT_STREQ(b.GetName(), path.c_str());
  a.Next();
  a.Next();
  EXPECT_EQ(Text(a, "NAME"), "Orc");
  EXPECT_EQ(Text(b, "NAME"), "Ogre");
  EXPECT_EQ(Column(b, "NAME"), "Ogre,Troll,Orc,Imp");
  EXPECT_EQ(Text(a, "NAME"), "Orc");
  EXPECT_TRUE(b.Eof());
  EXPECT_EQ(Text(b, "NAME"), "");

  // A copy of a handle is the same table, and so is its cursor.
  CDBTable c = a;
  c.Next();
  EXPECT_EQ(Text(a, "NAME"), "Imp");
  // Letting every handle go does not close the table.
  IDBTable* table = m_env->GetTable(a.GetTableValue());
  a.Close();
  c.Close();
  EXPECT_FALSE(a.IsOpen());
  EXPECT_EQ(table->GetName(), std::string(path));
}

TEST_F(DBTableTest, FiltersSelectRowsByUpperCasedFields)
{
  const std::string path = Build("Units", kUnits);
  const std::pair<const char*, const char*> cases[] = {
      {"UPPER(OWNER) = \"G000UU0001\"", "Ogre,Troll,Imp"},
      {"UPPER(OWNER) <> \"G000UU0001\"", "Orc"},
      {"UPPER(OWNER) = \"G000UU0001\" .AND. UPPER(NAME) = \"TROLL\"", "Troll"},
      {"UPPER(OWNER) = \"G000UU000\"", ""},
      {".T.", "Ogre,Troll,Orc,Imp"},
      {"", "Ogre,Troll,Orc,Imp"},
  };
  for (const auto& [filter, names] : cases)
  {
    CDBTable t = Open(path, filter);
    ASSERT_TRUE(t.IsOpen()) << filter;
    EXPECT_EQ(Column(t, "NAME"), names) << filter;
  }
  CDBTable bad = Open(path, "UPPER(COLOUR) = \"RED\"");
  EXPECT_FALSE(bad.IsOpen());
  EXPECT_NE(std::string(m_env->GetErrorText()).find("unknown field 'COLOUR'"), std::string::npos);
}

TEST_F(DBTableTest, WriteDeleteAndPack)
{
  const std::string path = Build("Units", kUnits);
  {
    CDBTable t = Open(path, "UPPER(OWNER) = \"G000UU0001\"");
    EXPECT_FALSE(t.WriteString("NAME", "Nope")); // not editing
    EXPECT_FALSE(t.Delete());
    ASSERT_TRUE(t.BeginEdit());
    ASSERT_TRUE(t.WriteInt("LEVEL", 7));
    ASSERT_TRUE(t.Delete()); // Ogre
    ASSERT_TRUE(t.EndEdit());
    t.Next();
    ASSERT_TRUE(t.AppendBlank());
    ASSERT_TRUE(t.BeginEdit());
    EXPECT_TRUE(t.WriteString("OWNER", "G000UU0001"));
    EXPECT_TRUE(t.WriteString("NAME", "Wyvern"));
    EXPECT_TRUE(t.WriteInt("LEVEL", -999));
    EXPECT_TRUE(t.WriteBool("BIG", true));
    t.EndEdit();
    // Another table on the file sees the changes at once; the deleted row
    // stays in the file while tables of it are open.
    CDBTable all = Open(path);
    EXPECT_EQ(Column(all, "NAME"), "Troll,Orc,Imp,Wyvern");
  }
  m_env.Reset(); // the last proxy: every table closes, the file is packed
  EXPECT_EQ(std::filesystem::file_size(path), 32u + 4 * 32 + 1 + 4 * 24 + 1);
  m_env.Reset(OpenDbEnvironment(""));
  CDBTable t = Open(path, "UPPER(NAME) = \"WYVERN\"");
  int32_t level = 0;
  bool big = false;
  EXPECT_TRUE(t.ReadInt("LEVEL", level));
  EXPECT_EQ(level, -999);
  EXPECT_TRUE(t.ReadBool("BIG", big));
  EXPECT_TRUE(big);
}

// Every written row is on disk when its edit ends: another process then finds
// the row and the header's count, and no field is written while another
// process holds the table's lock.
TEST_F(DBTableTest, EndedEditsAreOnDiskForAnotherProcess)
{
  const std::string path = Build("Units", kUnits);
  CDBTable t = Open(path);
  // The child reads the file as it is on disk: the count at byte 4, the last
  // row's name (its first field after the deletion flag, 10 characters).
  auto onDisk = [&](uint32_t count, const std::string& name)
  {
    const pid_t child = fork();
    if (child == 0)
    {
      const std::string bytes = zvtest::ReadFile(path);
      const uint32_t stored = uint8_t(bytes[4]) | uint8_t(bytes[5]) << 8 | uint8_t(bytes[6]) << 16 |
                              uint32_t(uint8_t(bytes[7])) << 24;
      const std::size_t header = uint8_t(bytes[8]) | uint8_t(bytes[9]) << 8;
      const std::size_t record = uint8_t(bytes[10]) | uint8_t(bytes[11]) << 8;
      const std::size_t last = header + (stored - 1) * record;
      const bool same = stored == count && bytes.size() >= last + record &&
                        bytes.compare(last + 1 + 10, name.size(), name) == 0;
      _exit(same ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  const char* names[] = {"Wyvern", "Golem", "Wraith"};
  for (uint32_t i = 0; i < 3; ++i)
  {
    ASSERT_TRUE(t.AppendBlank());
    ASSERT_TRUE(t.BeginEdit());
    ASSERT_TRUE(t.WriteString("NAME", names[i]));
    ASSERT_TRUE(t.WriteInt("LEVEL", int32_t(i)));
    ASSERT_TRUE(t.EndEdit());
    EXPECT_TRUE(onDisk(5 + i, names[i])) << names[i];
  }

  // Another process locks the whole file: the field is refused, and written
  // once the lock is gone.
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  const pid_t child = fork();
  if (child == 0)
  {
    const int fd = open(path.c_str(), O_RDWR);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
    [[maybe_unused]] ssize_t n = write(toParent[1], &ok, 1);
    char done;
    n = read(toChild[0], &done, 1);
    _exit(0);
  }
  char locked = 0;
  ASSERT_EQ(read(toParent[0], &locked, 1), 1);
  ASSERT_EQ(locked, 'y');
  CDbfFile::SetLockTimeout(50);
  ASSERT_TRUE(t.BeginEdit());
  EXPECT_FALSE(t.WriteString("NAME", "Ghoul"));
  t.EndEdit();
  EXPECT_TRUE(onDisk(7, "Wraith"));
  ASSERT_EQ(write(toChild[1], "x", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(t.BeginEdit());
  ASSERT_TRUE(t.WriteString("NAME", "Ghoul"));
  EXPECT_TRUE(t.EndEdit());
  CDbfFile::SetLockTimeout(3000);
  EXPECT_TRUE(onDisk(7, "Ghoul"));
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
    close(fd);
}

TEST_F(DBTableTest, WritersRefuseWhatDoesNotFit)
{
  const std::string path =
      Build("W", "N1:N:1,N3:N:3,N6:N:6,N10:N:10,TEXT:C:4,FLAG:L:1,PRICE:N:7:2\n,,,,,,\n");
  CDBTable t = Open(path);
  ASSERT_TRUE(t.BeginEdit());
  struct Case
  {
    const char* field;
    int32_t value;
    bool fits;
  };
  const Case ints[] = {
      {"N1", 9, true},
      {"N1", 10, false},
      {"N1", -1, false},
      {"N3", 999, true},
      {"N3", -99, true},
      {"N3", 1000, false},
      {"N3", -100, false},
      {"N6", 999999, true},
      {"N6", 1000000, false},
      {"N6", -99999, true},
      {"N6", -100000, false},
      {"N10", 2147483647, true},
      {"N10", -2147483647 - 1, false},
      {"N10", -999999999, true},
      {"TEXT", 1, false},
      {"NONE", 1, false},
  };
  for (const Case& c : ints)
  {
    EXPECT_EQ(t.WriteInt(c.field, c.value), c.fits) << c.field << " " << c.value;
    int32_t back = 0;
    if (c.fits)
    {
      EXPECT_TRUE(t.ReadInt(c.field, back));
      EXPECT_EQ(back, c.value);
    }
  }
  // A refused write leaves the field as it was.
  int32_t kept = 0;
  EXPECT_TRUE(t.ReadInt("N6", kept));
  EXPECT_EQ(kept, -99999);

  EXPECT_TRUE(t.WriteString("TEXT", "abcd"));
  EXPECT_FALSE(t.WriteString("TEXT", "abcde"));
  EXPECT_FALSE(t.WriteString("N3", "1"));
  EXPECT_EQ(Text(t, "TEXT"), "abcd");
  EXPECT_FALSE(t.WriteBool("TEXT", true));
  EXPECT_TRUE(t.WriteBool("FLAG", false));

  IDBTable* raw = m_env->GetTable(t.GetTableValue());
  EXPECT_TRUE(raw->WriteFloat("PRICE", 12.5f));
  EXPECT_EQ(Text(t, "PRICE"), "  12.50");
  float price = 0;
  EXPECT_TRUE(raw->ReadFloat("PRICE", price));
  EXPECT_FLOAT_EQ(price, 12.5f);
  EXPECT_FALSE(raw->WriteFloat("PRICE", 12345.0f));
  raw->EndEdit();
  EXPECT_FALSE(raw->WriteFloat("PRICE", 1.0f)); // like every writer, only in edit mode
}

TEST_F(DBTableTest, ReadersFollowTheFieldRules)
{
  const std::string path = Build("R", "RAW:C:11,LOGIC:L:1\n"
                                      "\"         42\",T\n"
                                      "\"         -7\",y\n"
                                      ",\n"
                                      "\"        4 2\",f\n"
                                      "\"        1.5\",N\n"
                                      "99999999999,\n"
                                      "00000000042,\n"
                                      "  lead,\n");
  struct Row
  {
    bool ok;
    int32_t value;
    bool logic;
  };
  const Row rows[] = {{true, 42, true},
                      {true, -7, true},
                      {true, 0, false},
                      {true, 2, false},
                      {false, 5, false},
                      {false, 0, false},
                      {true, 42, false},
                      // Left-aligned text: the trailing blank ends the number at once.
                      {true, 0, false}};
  CDBTable t = Open(path);
  for (const Row& row : rows)
  {
    int32_t value = -1;
    bool logic = true;
    EXPECT_EQ(t.ReadInt("RAW", value), row.ok) << Text(t, "RAW");
    if (row.ok)
    {
      EXPECT_EQ(value, row.value) << Text(t, "RAW");
    }
    EXPECT_TRUE(t.ReadBool("LOGIC", logic));
    EXPECT_EQ(logic, row.logic);
    t.Next();
  }
  EXPECT_TRUE(t.Eof());

  CDBTable r = Open(path);
  r.Next();
  r.Next();
  EXPECT_TRUE(r.IsEmpty("RAW"));
  EXPECT_FALSE(r.IsEmpty("MISSING"));
  r.Next();
  EXPECT_FALSE(r.IsEmpty("RAW"));
  // Leading blanks stay, trailing ones go; a buffer narrower than the field
  // is refused and left empty.
  for (int i = 0; i < 4; ++i)
    r.Next();
  EXPECT_EQ(Text(r, "RAW"), "  lead");
  char small[11] = "x";
  EXPECT_FALSE(r.ReadString("RAW", small));
  EXPECT_STREQ(small, "");
  EXPECT_NE(std::string(r.GetErrorText()).find("11 characters wide"), std::string::npos) << r.GetErrorText();
  bool flag = true;
  EXPECT_FALSE(r.ReadBool("MISSING", flag));
  EXPECT_FALSE(flag);
}

TEST_F(DBTableTest, HiddenRowsAndTheEnds)
{
  const std::string path = Build("H", "ID:C:2\na\nb\n");
  CDBTable none = Open(path, "ID = \"zz\"");
  ASSERT_TRUE(none.IsOpen());
  EXPECT_TRUE(none.Eof());
  IDBTable* raw = m_env->GetTable(none.GetTableValue());
  EXPECT_FALSE(raw->Bof()); // the cursor never went before the first row
  EXPECT_TRUE(raw->First());
  EXPECT_TRUE(none.Eof());

  const std::string empty = Build("E", "ID:C:2\n");
  CDBTable e = Open(empty);
  EXPECT_TRUE(e.Eof());
  EXPECT_TRUE(m_env->GetTable(e.GetTableValue())->Bof());

  // Deleting every row hides them all from tables opened later.
  CDBTable t = Open(path);
  for (; !t.Eof(); t.Next())
  {
    t.BeginEdit();
    t.Delete();
  }
  EXPECT_TRUE(Open(path).Eof());
}

TEST_F(DBTableTest, TheLastProxyEmptiesEveryHandle)
{
  const std::string path = Build("Units", kUnits);
  SmartPtr<IDBenvironment> second(OpenDbEnvironment("Kelmora"));
  CDBTable t = Open(path);
  CDBTable copy = t;
  m_env.Reset();
  EXPECT_TRUE(t.IsOpen()); // the second proxy still holds the environment
  second.Reset();
  for (const CDBTable* h : {&t, &copy})
  {
    EXPECT_FALSE(h->IsOpen());
    EXPECT_EQ(h->GetName(), nullptr);
    EXPECT_FALSE(h->Eof());
    int32_t v = 1;
    EXPECT_FALSE(h->ReadInt("LEVEL", v));
  }
  EXPECT_FALSE(t.Next());
  EXPECT_TRUE(t.Close());
}

TEST_F(DBTableTest, FilesThatCannotOpenGiveAnEmptyHandleAndAReason)
{
  const std::string path = Build("Units", kUnits);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 30);
  const std::pair<std::string, const char*> cases[] = {
      {path, "truncated"},
      {(m_dir / "Missing.dbf").string(), "Cannot find"},
      {(m_dir / "Nofolder" / "Units.dbf").string(), "Cannot find"},
  };
  for (const auto& [file, reason] : cases)
  {
    CDBTable t = Open(file);
    EXPECT_FALSE(t.IsOpen()) << file;
    EXPECT_NE(std::string(m_env->GetErrorText()).find(reason), std::string::npos) << m_env->GetErrorText();
  }
}

TEST_F(DBTableTest, ThreadsReadOneFileThroughTheirOwnTables)
{
  std::string csv = "ID:N:5,NAME:C:6\n";
  for (int i = 0; i < 300; ++i)
    csv += std::to_string(i) + ",n" + std::to_string(i) + "\n";
  const std::string path = Build("Many", csv);
  std::vector<int> failures(3, 0);
  auto reader = [&](int slot)
  {
    for (int pass = 0; pass < 20; ++pass)
    {
      CDBTable t = Open(path, slot == 0 ? ".T." : "ID >= 100");
      int expected = slot == 0 ? 0 : 100;
      for (; !t.Eof() && expected < 300; t.Next(), ++expected)
      {
        int32_t id = -1;
        if (!t.ReadInt("ID", id) || id != expected ||
            Text(t, "NAME") != std::string("n").append(std::to_string(id)))
          ++failures[slot];
      }
      if (expected != 300)
        ++failures[slot];
    }
  };
  std::thread a(reader, 0), b(reader, 1);
  // Meanwhile this thread appends rows through a table of its own.
  CDBTable writer = Open(path, "ID = 99999");
  for (int i = 0; i < 50; ++i)
  {
    if (!writer.AppendBlank() || !writer.BeginEdit() || !writer.WriteInt("ID", 1000 + i))
      ++failures[2];
    writer.EndEdit();
  }
  a.join();
  b.join();
  EXPECT_EQ(failures, std::vector<int>(3, 0));
  CDBTable appended = Open(path, "ID >= 1000 .AND. ID < 1050");
  EXPECT_EQ(Column(appended, "ID").size(), 50u * 6 - 1); // " 1000,..." (numbers stay right-aligned)
}

// Another program cuts the table while it is open, past what the cursor has
// read ahead: the walk reaches the end instead of spinning on the row it
// cannot read, whether every row or none after the first is visible, and
// the failure is reported.
TEST_F(DBTableTest, ARowThatCannotBeReadEndsTheWalkWithItsError)
{
  // 300 rows of 201 bytes: more than one read-ahead.
  std::string csv = "ID:C:4,TEXT:C:196\n";
  for (int i = 1; i <= 300; ++i)
    csv += std::to_string(i) + "," + std::string(100, 'x') + "\n";
  const std::string path = Build("Long", csv);
  const auto header = std::filesystem::file_size(path) - 300 * 201 - 1;
  for (const char* filter : {".T.", "ID = \"1\""})
  {
    SCOPED_TRACE(filter);
    CDBTable table = Open(path, filter);
    ASSERT_TRUE(table.IsOpen()) << m_env->GetErrorText();
    EXPECT_EQ(Text(table, "ID"), "1");
    std::filesystem::resize_file(path, header + 200 * 201);
    int rows = 0;
    bool failed = false;
    while (!table.Eof() && rows <= 300)
    {
      ++rows;
      failed = !table.Next() || failed;
    }
    EXPECT_TRUE(table.Eof());
    EXPECT_TRUE(failed);
    EXPECT_LE(rows, 200);
    EXPECT_NE(std::string(table.GetErrorText()).find("Long.dbf"), std::string::npos) << table.GetErrorText();
    // Closing every table lets the next case build the file anew.
    table.Close();
    m_env.Reset();
    m_env.Reset(OpenDbEnvironment(""));
    Build("Long", csv);
  }
}
