#pragma once

#include "Content/Art/SpanEncoder.h"
#include "Content/Containers/ResourceContainerWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// One picture of an image database: its name (3 to 8 of A-Z, 0-9 and "_")
// and its pixels in palette indices.
struct SNamedPicture
{
  std::string name;
  SIndexedPicture picture;
};

// The records of an image database: 1 the "DBI" header (version 17), 2 the
// palette (colour-table order), 3 the table of contents sorted by name, then
// one record per picture in the given order: its 16-byte image header and
// its span data packed behind it.
bool MakeImageDbRecords(const std::vector<SNamedPicture>& pictures, const uint8_t screenPalette[1024],
                        std::vector<SContainerRecord>& records, std::string& error);

// The picture packer: reads the palette file and the list (one
// "<NAME> <picture.png>" a line, the picture taken relative to the list's
// folder; see ForEachListLine), maps every picture to the palette (alpha
// below 128 is a hole) and writes the image database.
bool BuildImageDb(const std::string& output, const std::string& listPath, const std::string& palettePath,
                  std::string& error);
