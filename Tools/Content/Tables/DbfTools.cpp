/*
 * Converts content CSV files into a dBASE table and a table back into CSV text. For a build,
 * AddCsvFile runs once per input and appends encoded records to one shared byte string, which is
 * written after all inputs have passed. A dump walks the table with a cursor and decodes record by
 * record. Both directions share the NAME:TYPE:WIDTH header form, so a dump's header can be parsed
 * again.
 */
#include "Content/Tables/DbfTools.h"

#include "Content/Tables/ContentFields.h"
#include "Content/Tables/ContentFiles.h"
#include "Content/Tables/CsvReader.h"
#include "Platform/Dbase/CDbfCursor.h"
#include "Platform/Dbase/CDbfFile.h"
#include "Platform/Dbase/DbfError.h"

#include <filesystem>

namespace
{
bool SameFields(const std::vector<DbfField>& a, const std::vector<DbfField>& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FieldSpec(a[i]) != FieldSpec(b[i]))
      return false;
  return true;
}

// Adds the rows of one CSV file; the first file fixes the fields.
bool AddCsvFile(const std::string& path, DbfHeader& header, std::string& rows, std::string& error)
{
  std::string text;
  if (!ReadWholeFile(path, text))
    return error = path + ": cannot read the file", false;
  std::vector<CsvRecord> records;
  std::string reason;
  if (!ParseCsv(text, records, reason))
    return error = path + ":" + reason, false;
  if (records.empty())
    return error = path + ":1: no header row", false;
  std::vector<DbfField> fields;
  if (!ParseFieldSpecs(records[0].fields, fields, reason))
    return error = path + ":" + std::to_string(records[0].line) + ": " + reason, false;
  // An empty field list marks the first file. Its fields are laid out once, and later files are
  // held against them.
  if (header.fields.empty())
  {
    header.fields = fields;
    DbfLayOut(header);
  }
  else if (!SameFields(header.fields, fields))
    return error = path + ":" + std::to_string(records[0].line) +
                   ": the header row differs from the first file's",
           false;
  std::string stored;
  for (size_t r = 1; r < records.size(); ++r)
  {
    const CsvRecord& record = records[r];
    const std::string where = path + ":" + std::to_string(record.line) + ": ";
    // Must come before the encoding loop, which uses the record's index on the header's fields.
    if (record.fields.size() != header.fields.size())
      return error = where + std::to_string(record.fields.size()) + " fields, the header has " +
                     std::to_string(header.fields.size()),
             false;
    // A stored record is this one-byte flag followed by its fields at full width with no
    // separators, so fields of widths 10 and 8 take 19 bytes.
    rows += kDbfLiveFlag;
    for (size_t i = 0; i < record.fields.size(); ++i)
    {
      if (!EncodeFieldValue(header.fields[i], record.fields[i], stored, reason))
        return error = where + "field " + header.fields[i].name + ": " + reason, false;
      rows += stored;
    }
  }
  return true;
}
}

bool BuildDbfFromCsv(const std::string& output, const std::vector<std::string>& inputs, std::string& error)
{
  DbfHeader header;
  std::string rows;
  for (const std::string& input : inputs)
    if (!AddCsvFile(input, header, rows, error))
    {
      // Removes a table left by an earlier build too, so that it can't pass for the result of this
      // one. The error_code overload keeps a missing file from throwing.
      std::error_code ignored;
      std::filesystem::remove(output, ignored);
      return false;
    }
  if (header.fields.empty())
    return error = "no input files", false;
  DbfStampToday(header);
  if (!CDbfFile::Write(output, header, rows))
    return error = DbfLastErrorText(), false;
  return true;
}

bool DumpDbfAsCsv(const std::string& path, std::string& csv, std::string& error)
{
  const std::unique_ptr<CDbfCursor> cursor = CDbfCursor::Open(path);
  if (!cursor)
    return error = DbfLastErrorText(), false;
  const std::vector<DbfField>& fields = cursor->Fields();
  std::vector<std::string> values;
  for (const DbfField& field : fields)
    values.push_back(FieldSpec(field));
  csv = CsvLine(values);
  while (!cursor->Eof())
  {
    // Records marked as deleted are still in the file, so they are stepped over here.
    if (!cursor->Deleted())
    {
      values.clear();
      for (const DbfField& field : fields)
        values.push_back(DecodeFieldValue(field, cursor->Raw(field)));
      csv += CsvLine(values);
    }
    // A failed step ends the dump with false, though csv already holds the records read so far.
    if (!cursor->Skip(1))
      return error = DbfLastErrorText(), false;
  }
  return true;
}
