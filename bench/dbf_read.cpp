// bench-links: Base Platform shp
// Reads every field of a 20,000-row table through our table access and
// through shapelib, and prints how long ours takes against shapelib's.
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Platform/Dbase/CDbfFile.h"

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// MakeTable writes the file once, and both readers then go through it from the first row to the
// last. Each adds what it reads into one sum, which keeps the reads from being optimised away and
// lets main compare the two results before timing them.
constexpr int kRows = 20000;
const char* const kTextFields[] = {"UNIT_ID", "NAME_TXT", "BASE_UNIT", "RACE_ID"};
const char* const kNumberFields[] = {"LEVEL", "XP_NEXT", "HIT_POINT", "ARMOR", "UPGRADE_B"};
constexpr int kTextWidths[] = {10, 10, 10, 10};

// The path is built on the first call and kept, so the timed readers do not pay for composing it
// again.
std::string TablePath()
{
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("zv-bench-dbf-" + std::to_string(::getpid()) + ".dbf"))
          .string();
  return path;
}

void MakeTable()
{
  DbfHeader header;
  for (int i = 0; i < 4; ++i)
    header.fields.push_back({kTextFields[i], 'C', static_cast<uint8_t>(kTextWidths[i]), 0, 0});
  for (const char* name : kNumberFields)
    header.fields.push_back({name, 'N', 6, 0, 0});
  header.fields.push_back({"BIG", 'L', 1, 0, 0});
  DbfLayOut(header);
  // The records are composed as raw bytes, so each piece must fill its field's width exactly. A
  // row is 1 + 4 * 10 + 5 * 6 + 1 = 72 bytes, and one of another length would shift every row
  // after it.
  std::string rows;
  char text[64];
  for (int r = 0; r < kRows; ++r)
  {
    // A DBF record starts with its deletion mark, and a space means the record is live.
    rows += ' ';
    for (int i = 0; i < 4; ++i)
    {
      std::snprintf(text, sizeof text, "G000UU%04x", (r * 7 + i) & 0xFFFF);
      rows += text;
    }
    for (int i = 0; i < 5; ++i)
    {
      // The value lies between -500 and 99499, and %6d pads it on the left to six characters. Row
      // 4000, field 0 gives 124000 % 100000 - 500 = 23500, written as " 23500".
      std::snprintf(text, sizeof text, "%6d", (r * 31 + i * 977) % 100000 - 500);
      rows += text;
    }
    rows += r % 3 ? 'T' : 'F';
  }
  if (!CDbfFile::Write(TablePath(), header, rows))
    std::abort();
}

// Opening the environment and the table is part of each measured read, as DBFOpen and DBFClose are
// in ReadShapelib.
long ReadOurs()
{
  SmartPtr<IDBenvironment> env(OpenDbEnvironment(""));
  CDBTable table;
  env->OpenTable(table, TablePath().c_str(), ".T.", 0);
  // The numbers add up to about five billion over the table, more than 32 bits can hold.
  long sum = 0;
  char buffer[256];
  int32_t value = 0;
  bool flag = false;
  for (; !table.Eof(); table.Next())
  {
    for (const char* f : kTextFields)
      sum += table.ReadString(f, buffer) ? buffer[9] : 0;
    for (const char* f : kNumberFields)
      sum += table.ReadInt(f, value) ? value : 0;
    sum += table.ReadBool("BIG", flag) && flag;
  }
  return sum;
}

long ReadShapelib()
{
  DBFHandle h = DBFOpen(TablePath().c_str(), "rb");
  long sum = 0;
  const int rows = DBFGetRecordCount(h);
  for (int r = 0; r < rows; ++r)
  {
    for (int f = 0; f < 4; ++f)
      sum += DBFReadStringAttribute(h, r, f)[9];
    for (int f = 4; f < 9; ++f)
      sum += DBFReadIntegerAttribute(h, r, f);
    // A logical field comes back as text. Comparing with 'T' adds 1 or 0, matching the flag in
    // ReadOurs.
    sum += *DBFReadLogicalAttribute(h, r, 9) == 'T';
  }
  DBFClose(h);
  return sum;
}

void BM_ReadOurs(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadOurs());
}
BENCHMARK(BM_ReadOurs)->Unit(benchmark::kMillisecond);

void BM_ReadShapelib(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadShapelib());
}
BENCHMARK(BM_ReadShapelib)->Unit(benchmark::kMillisecond);

// The best of several runs of one reader, in microseconds.
template <class F> double BestTime(F read)
{
  // Larger than any real time, so the first run replaces it. The minimum is kept because other
  // load on the machine can only lengthen a run.
  double best = 1e30;
  for (int i = 0; i < 15; ++i)
  {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(read());
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}
}

int main(int argc, char** argv)
{
  MakeTable();
  // The times mean something only if both readers saw the same values, so the sums must match
  // first.
  if (ReadOurs() != ReadShapelib())
  {
    std::fprintf(stderr, "the two readers disagree\n");
    return 1;
  }
  const double ours = BestTime(ReadOurs), theirs = BestTime(ReadShapelib);
  std::printf("reading %d rows: ours %.0f us, shapelib %.0f us, ratio ours/shapelib %.2f\n", kRows, ours,
              theirs, ours / theirs);
  // This takes the library's own flags out of argv, so they select which of the registered
  // benchmarks run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(TablePath());
  return 0;
}
