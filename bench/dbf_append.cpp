// bench-links: Base Platform shp
// Appends rows of ten fields to a table, each row on disk (record, header and
// count) before the next, through our table access and through shapelib
// (its fields written, then its header updated), and prints the ratio.
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "BenchCompare.h"
#include "Platform/Dbase/CDbfFile.h"

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// Each timed run builds a fresh empty table and appends this many rows. Both writers take their
// row contents from IdText and Number, so they store the same values and differ only in the
// library doing the work. A run answers false at its first failed call, and main tries each writer
// once before it measures either.
constexpr int kRows = 2000;
const char* const kTextFields[] = {"UNIT_ID", "NAME_TXT", "BASE_UNIT", "RACE_ID"};
const char* const kNumberFields[] = {"LEVEL", "XP_NEXT", "HIT_POINT", "ARMOR", "UPGRADE_B"};

// The writer's name keeps the two tables apart, and the process id keeps simultaneous runs of the
// bench apart. main calls this again at the end to find the files to remove.
std::string TablePath(const char* who)
{
  return (std::filesystem::temp_directory_path() /
          ("zv-bench-append-" + std::string(who) + "-" + std::to_string(::getpid()) + ".dbf"))
      .string();
}

// An empty table of the bench's fields, made by our engine for both writers.
void MakeEmptyTable(const std::string& path)
{
  DbfHeader header;
  for (const char* name : kTextFields)
    header.fields.push_back({name, 'C', 10, 0, 0});
  for (const char* name : kNumberFields)
    header.fields.push_back({name, 'N', 6, 0, 0});
  header.fields.push_back({"BIG", 'L', 1, 0, 0});
  DbfLayOut(header);
  // Runs repeat on the same path, so the last run's rows go first. Removing a file that does not
  // exist is no error, which covers the first run.
  std::filesystem::remove(path);
  if (!CDbfFile::Write(path, header, ""))
    std::abort();
}

// The text is exactly as wide as the 10-character fields: six fixed characters and four hex
// digits, which the mask keeps from growing to five. Row 2, field 1 gives 15, so "G000UU000f". The
// buffer must hold 11 bytes, for the closing zero.
void IdText(char* text, int row, int field)
{
  std::snprintf(text, 11, "G000UU%04x", (row * 7 + field) & 0xFFFF);
}

// The result lies between -500 and 99499, so it fits the six characters of an N field with its
// sign. Row 10, field 2 gives 310 + 1954 - 500 = 1764.
int Number(int row, int field)
{
  return (row * 31 + field * 977) % 100000 - 500;
}

bool AppendOurs()
{
  const std::string path = TablePath("ours");
  MakeEmptyTable(path);
  bool ok = true;
  {
    // Declared before the table, so the table is destroyed first. The inner block ends both before
    // the function returns, which puts closing inside the measured time.
    SmartPtr<IDBenvironment> env(OpenDbEnvironment(""));
    CDBTable table;
    env->OpenTable(table, path.c_str(), ".T.", 0);
    char text[16];
    for (int r = 0; r < kRows && ok; ++r)
    {
      // Each row is its own append and edit. The && chain skips the remaining calls after a
      // failure, and the loop then stops.
      ok = table.AppendBlank() && table.BeginEdit();
      for (int f = 0; f < 4; ++f)
      {
        IdText(text, r, f);
        ok = ok && table.WriteString(kTextFields[f], text);
      }
      for (int f = 0; f < 5; ++f)
        ok = ok && table.WriteInt(kNumberFields[f], Number(r, f));
      ok = ok && table.WriteBool("BIG", r % 3 != 0) && table.EndEdit();
    }
  }
  return ok;
}

bool AppendShapelib()
{
  const std::string path = TablePath("shapelib");
  MakeEmptyTable(path);
  // This mode opens an existing file for update and does not create one, so MakeEmptyTable must
  // come first.
  DBFHandle h = DBFOpen(path.c_str(), "r+b");
  if (!h)
    return false;
  char text[16];
  bool ok = true;
  for (int r = 0; r < kRows && ok; ++r)
  {
    for (int f = 0; f < 4; ++f)
    {
      IdText(text, r, f);
      // Shapelib adds a record when the row index equals the current count, so rows must be
      // written in ascending order from 0.
      ok = ok && DBFWriteStringAttribute(h, r, f, text);
    }
    // Shapelib addresses fields by position in the header: 0 to 3 are the texts, 4 to 8 the
    // numbers and 9 is BIG.
    for (int f = 0; f < 5; ++f)
      ok = ok && DBFWriteIntegerAttribute(h, r, 4 + f, Number(r, f));
    ok = ok && DBFWriteLogicalAttribute(h, r, 9, r % 3 ? 'T' : 'F');
    DBFUpdateHeader(h); // the row and the count on disk before the next row
  }
  DBFClose(h);
  return ok;
}

void BM_AppendOurs(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(AppendOurs());
}
BENCHMARK(BM_AppendOurs)->Unit(benchmark::kMillisecond);

void BM_AppendShapelib(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(AppendShapelib());
}
BENCHMARK(BM_AppendShapelib)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
  // The benchmarks above discard the writers' answers, so a writer that failed early would pass
  // for a fast one. This check comes before any timing.
  if (!AppendOurs() || !AppendShapelib())
  {
    std::fprintf(stderr, "appending failed\n");
    return 1;
  }
  const double ours = bench::BestMicros(AppendOurs, 7), theirs = bench::BestMicros(AppendShapelib, 7);
  char work[64];
  std::snprintf(work, sizeof work, "appending %d rows", kRows);
  bench::PrintRatio(work, "shapelib", ours, theirs);
  bench::RunBenchmarks(argc, argv);
  std::filesystem::remove(TablePath("ours"));
  std::filesystem::remove(TablePath("shapelib"));
  return 0;
}
