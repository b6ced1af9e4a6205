#pragma once

#include "Platform/Dbase/DbfFormat.h"

#include <string>
#include <vector>

// The scenario database: one empty dBASE table per schema file. A schema file
// <Name>.fields lists the table's fields one per line as
// NAME:TYPE:WIDTH[:DECIMALS]; blank lines and lines beginning with '#' are
// skipped. Every table begins with NO_SCEN:C:10, the scenario's identifier,
// which the schema files leave out.

// The fields of a schema file, NO_SCEN first; false with "file:line: reason".
bool ReadTableSchema(const std::string& path, std::vector<DbfField>& fields, std::string& error);

// Makes <folder>/<Name>.dbf for every schema file, creating the folder. A
// table that exists with the same fields is kept with its rows; one with
// other fields is refused unless replace is set, which empties it. Nothing
// is written unless every schema file reads.
bool BuildScenarioDatabase(const std::string& folder, const std::vector<std::string>& schemaFiles,
                           bool replace, std::string& error);
