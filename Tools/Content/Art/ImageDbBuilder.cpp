/*
 * Packs named pictures into the records of an image database and writes them as a resource
 * container. BuildImageDb reads the palette and the list, maps the pictures to palette indices,
 * and hands them to MakeImageDbRecords, which checks the names before it encodes any pixels. The
 * records refer to one another by number: the header names the palette and the contents, and the
 * contents name the pictures, so the numbering must agree everywhere. A step that fails fills the
 * error text and stops the build before anything is written.
 */
#include "Content/Art/ImageDbBuilder.h"

#include "Base/Streams/LittleEndian.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PngFiles.h"
#include "Content/Containers/KydbList.h"
#include "Engine/Images/ImageDbFormat.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Palette/PaletteFunctions.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

using namespace ImageDbFormat;

namespace
{
constexpr uint32_t kPaletteRecord = 2;
constexpr uint32_t kTocRecord = 3;
// Picture i of the list gets record i + 4, so three pictures take 4, 5 and 6. The contents and the
// image records both use this sum and must change together.
constexpr uint32_t kFirstImageRecord = 4;

SContainerRecord MakeHeaderRecord()
{
  SContainerRecord header;
  header.id = kHeaderRecord;
  header.name = "DBI header";
  // Zeroed first, so that bytes not set below stay 0.
  header.data.assign(kHeaderSize, 0);
  header.data[0] = 'D';
  header.data[1] = 'B';
  header.data[2] = 'I';
  PutLE32(header.data.data() + kVersionAt, kVersion);
  PutLE32(header.data.data() + kPaletteIdAt, kPaletteRecord);
  PutLE32(header.data.data() + kTocIdAt, kTocRecord);
  return header;
}

SContainerRecord MakePaletteRecord(const uint8_t screenPalette[1024])
{
  SContainerRecord palette;
  palette.id = kPaletteRecord;
  palette.name = "DBI palette";
  palette.data.assign(kPaletteSize, 0);
  ConvertPaletteOrder(palette.data.data(), screenPalette);
  return palette;
}

// Encodes the picture's spans, puts an image header before them and packs the result in place. An
// encoding failure is prefixed with the picture's name, so that the list's author can find it.
bool MakeImageRecord(const SNamedPicture& entry, uint32_t id, SContainerRecord& record, std::string& error)
{
  std::vector<uint8_t> spans;
  if (!EncodeSpans(entry.picture, spans, error))
  {
    error = entry.name + ": " + error;
    return false;
  }
  // Checked before the header is made, since the header states this size and a reader allocates
  // its buffer from it.
  if (spans.size() > ImageHeader::kMaxUnpackedSize)
  {
    error = entry.name + ": the picture's span data is larger than an image holds";
    return false;
  }
  record.id = id;
  record.name = entry.name;
  record.info = 1;
  record.data.assign(ImageHeader::kSize, 0);
  // The header takes the length before packing, so it has to be made while the spans are still
  // plain.
  ImageHeader::Make(record.data.data(), entry.name.c_str(), static_cast<uint32_t>(spans.size()),
                    entry.picture.width, entry.picture.height);
  record.data.insert(record.data.end(), spans.begin(), spans.end());
  // Packing starts behind the header, which stays readable without unpacking.
  return PackRecordData(record.data, ImageHeader::kSize, error);
}
}

bool MakeImageDbRecords(const std::vector<SNamedPicture>& pictures, const uint8_t screenPalette[1024],
                        std::vector<SContainerRecord>& records, std::string& error)
{
  records = {MakeHeaderRecord(), MakePaletteRecord(screenPalette)};
  SContainerRecord toc;
  toc.id = kTocRecord;
  toc.name = "DBI contents";
  std::vector<std::pair<std::string, uint32_t>> names;
  for (std::size_t i = 0; i < pictures.size(); ++i)
  {
    const std::string& name = pictures[i].name;
    char field[kTocNameField] = {};
    name.copy(field, std::min<std::size_t>(name.size(), kTocNameField));
    // A name as long as the field would leave no room for its closing zero and would have been cut
    // by the copy above, so the length is tested along with the characters.
    if (name.size() >= kTocNameField || !IsValidName(field, kTocNameField))
    {
      error = "\"" + name + "\" is no image name (3 to 8 of A-Z, 0-9 and _)";
      return false;
    }
    // The number follows the list order and is fixed before the sort. For a list of ZED, ABC the
    // contents read ABC 5, ZED 4, while the image records stay in list order.
    names.emplace_back(name, kFirstImageRecord + static_cast<uint32_t>(i));
  }
  std::sort(names.begin(), names.end());
  for (std::size_t i = 0; i < names.size(); ++i)
  {
    // After the sort equal names are neighbours, so one comparison with the previous entry finds
    // every duplicate.
    if (i > 0 && names[i].first == names[i - 1].first)
    {
      error = "the name \"" + names[i].first + "\" is given twice";
      return false;
    }
    std::size_t at = toc.data.size();
    // The new entry is zero-filled, which pads the name up to the record number behind it.
    toc.data.resize(at + kTocEntrySize, 0);
    names[i].first.copy(reinterpret_cast<char*>(toc.data.data() + at), names[i].first.size());
    PutLE32(toc.data.data() + at + kTocNameField, names[i].second);
  }
  records.push_back(std::move(toc));
  for (std::size_t i = 0; i < pictures.size(); ++i)
  {
    SContainerRecord image;
    if (!MakeImageRecord(pictures[i], kFirstImageRecord + static_cast<uint32_t>(i), image, error))
    {
      return false;
    }
    records.push_back(std::move(image));
  }
  return true;
}

bool BuildImageDb(const std::string& output, const std::string& listPath, const std::string& palettePath,
                  std::string& error)
{
  uint8_t screen[CPalette::kBytes];
  if (!ReadPaletteFile(palettePath, screen, error))
  {
    return false;
  }
  const CPalette palette(screen);
  const std::filesystem::path folder = std::filesystem::path(listPath).parent_path();
  std::vector<SNamedPicture> pictures;
  auto take = [&](const std::string& text, std::string& reason)
  {
    std::istringstream fields(text);
    std::string name;
    std::string file;
    std::string extra;
    fields >> name >> file >> extra;
    // The fields are split at white space, so a file name with a space in it yields a third field
    // and is refused.
    if (file.empty() || !extra.empty())
    {
      reason = "a line is a name and a picture file";
      return false;
    }
    SRgbaPicture rgba;
    if (!ReadPng((folder / file).string(), rgba, reason))
    {
      return false;
    }
    pictures.push_back({name, IndexPicture(rgba, palette)});
    return true;
  };
  std::vector<SContainerRecord> records;
  if (!ForEachListLine(listPath, take, error))
  {
    return false;
  }
  // The container is written only when all records were made.
  if (!MakeImageDbRecords(pictures, screen, records, error) ||
      !WriteResourceContainer(output, records, error))
  {
    error = listPath + ": " + error;
    return false;
  }
  return true;
}
