#pragma once

#include "Content/Containers/ResourceContainerWriter.h"

#include <functional>
#include <string>
#include <vector>

// How kydbpack reads its list.
struct SKydbOptions
{
  // Records are keyed by names (a sound container with its name index as
  // record 1 and the named records from identifier 2 on, in list order)
  // instead of by identifiers.
  bool names = false;
  // Records are keyed by names of up to 15 characters (a named-record file,
  // ".ff": its header and index as records 1 and 2, the named records from
  // identifier 3 on, in list order).
  bool files = false;
  // Pack every record that its line does not mark "store".
  bool packAll = false;
};

// Hands every line of a list that is neither blank nor a comment (starting
// with "#") to take, without its line end; the first refusal stops the walk
// with the error "list:line: reason".
bool ForEachListLine(const std::string& listPath,
                     const std::function<bool(const std::string& text, std::string& reason)>& take,
                     std::string& error);

// The list is a text file, one record a line; blank lines and lines starting
// with "#" are skipped. A line is "<key> <file> [pack | pack@<n> | store]",
// separated by blanks: the key is a record identifier (decimal, or hex after
// "0x") or, for a named container, a name of 1 to 8 characters of A-Z, 0-9
// and "_" (for a named-record file, 1 to 15 characters without blanks); the
// file is taken relative to the list's folder. "pack" packs the
// whole file, "pack@<n>" keeps its first n bytes as they are and packs the
// rest (records with a header of their own in front of packed data), "store"
// keeps it as it is. Errors read "list:line: reason".
bool ReadKydbList(const std::string& listPath, const SKydbOptions& options,
                  std::vector<SContainerRecord>& records, std::string& error);

// Replaces the data after its first keep bytes by their packed form.
bool PackRecordData(std::vector<uint8_t>& data, uint32_t keep, std::string& error);

// Reads the list and writes the container.
bool BuildKydbContainer(const std::string& output, const std::string& listPath, const SKydbOptions& options,
                        std::string& error);
