/*
 * Opens an image container, loads its palette and name table, and unpacks images by name. The
 * constructor reads the header first, because it gives the record numbers of the palette and the
 * table of contents. The first failing step stops the load, and its message stays readable through
 * GetError. Later lookups go from name to record number in the table, then to the file. ReadImage
 * accepts an image only after its unpacked spans have been validated.
 */
#include "Engine/Images/ImageDb.h"

#include "Base/Containers/ky_o_c_s.h"
#include "Base/Files/CResourceFile.h"
#include "Base/Files/Decompressor.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Base/Strings/quick_string.h"
#include "Engine/Images/ImageDbFormat.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/SpanData.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Palette/PaletteFunctions.h"

#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using namespace ImageDbFormat;

namespace
{
const char kInvalidHeader[] = "Invalid header";
const char kInvalidSignature[] = "Invalid signature";
const char kInvalidVersion[] = "Invalid version";
const char kInvalidPalette[] = "Invalid palette";
const char kInvalidToc[] = "Invalid table of contents";
const char kErrorMemory[] = "Error allocating memory";
const char kErrorToc[] = "Error reading table of contents";

using TocTable = ky_o_c_s<std::pair<quick_string<8>, unsigned long>>;
}

struct ImageDb::SState
{
  OwnerPtr<CResourceFile> file;
  uint32_t paletteId = 0;
  uint32_t tocId = 0;
  CPalette palette;
  uint8_t paletteRecord[kPaletteSize] = {};
  ky_string error;
  bool flag = false;
  TocTable toc;
};

ImageDb::ImageDb(const char* fileName) : m_state(new SState)
{
  m_state->file.Reset(new CResourceFile(fileName));
  if (!m_state->file->IsOpen())
  {
    Fail(m_state->file->GetError().c_str());
  }
  else
  {
    (void)(ReadDbHeader() && ReadPalette() && ReadToc());
  }
  // The full message is built apart because it includes the short error it replaces.
  if (!m_state->error.IsEmpty())
  {
    ky_string text("ImageDb: ");
    text += GetFileName();
    text += "\n";
    text += m_state->error;
    text += "\n";
    text += m_state->file->GetError();
    m_state->error = std::move(text);
    // ReadToc can fail with some entries already inserted. Clearing them makes FindRecord fail for
    // each name, which ReadHeader relies on, as it doesn't test IsOk.
    m_state->toc.Clear();
  }
}

ImageDb::~ImageDb() = default;

// Returns false so that a step can record its error and end the chain in one statement.
bool ImageDb::Fail(const char* error)
{
  m_state->error = error;
  return false;
}

bool ImageDb::ReadDbHeader()
{
  uint8_t header[kHeaderSize];
  if (!m_state->file->ReadRecord(kHeaderRecord, header, kHeaderSize))
  {
    return Fail(kInvalidHeader);
  }
  // Four bytes are compared, so the zero after the three letters is part of the signature.
  if (std::memcmp(header, "DBI", 4) != 0)
  {
    return Fail(kInvalidSignature);
  }
  if (GetLE32(header + kVersionAt) != kVersion)
  {
    return Fail(kInvalidVersion);
  }
  m_state->paletteId = GetLE32(header + kPaletteIdAt);
  m_state->tocId = GetLE32(header + kTocIdAt);
  m_state->flag = GetLE32(header + kFlagsAt) != 0;
  return true;
}

bool ImageDb::ReadPalette()
{
  if (!m_state->file->ReadRecord(m_state->paletteId, m_state->paletteRecord, kPaletteSize))
  {
    return Fail(kInvalidPalette);
  }
  uint8_t screen[kPaletteSize];
  // The record's own order is kept for GetPaletteRecord; the palette gets the converted copy.
  ConvertPaletteOrder(screen, m_state->paletteRecord);
  m_state->palette.SetEntries(screen);
  return true;
}

bool ImageDb::ReadToc()
{
  SState& state = *m_state;
  uint32_t size = 0;
  // The record must hold whole entries. A size of 0 passes and gives an empty table.
  if (!state.file->GetRecordSize(state.tocId, size) || size % kTocEntrySize != 0)
  {
    return Fail(kInvalidToc);
  }
  std::vector<uint8_t> toc;
  try
  {
    // The size comes from the file, so a failed allocation is reported as a load error rather than
    // thrown to the caller.
    toc.resize(size);
    state.toc.Reserve(size / kTocEntrySize);
  }
  catch (const std::bad_alloc&)
  {
    return Fail(kErrorMemory);
  }
  if (size > 0 && !state.file->ReadRecord(state.tocId, toc.data(), size))
  {
    return Fail(kErrorToc);
  }
  for (uint32_t at = 0; at < size; at += kTocEntrySize)
  {
    const char* name = reinterpret_cast<const char*>(toc.data() + at);
    uint32_t id = GetLE32(toc.data() + at + kTocNameField);
    // The name is checked before a string is made from it. A bad name, an id without a record or a
    // name listed twice fails the whole load.
    if (!IsValidName(name, kTocNameField) || !state.file->HasRecord(id) ||
        !state.toc.Insert({quick_string<8>(name), id}).second)
    {
      return Fail(kErrorToc);
    }
  }
  return true;
}

const ky_string& ImageDb::GetError() const
{
  return m_state->error;
}

bool ImageDb::IsOk() const
{
  return m_state->file->IsOpen() && m_state->error.IsEmpty();
}

const ky_string& ImageDb::GetFileName() const
{
  return m_state->file->GetFileName();
}

const CPalette& ImageDb::GetPalette() const
{
  return m_state->palette;
}

const uint8_t* ImageDb::GetPaletteRecord() const
{
  return m_state->paletteRecord;
}

bool ImageDb::FindRecord(const char* name, uint32_t& id) const
{
  auto found = m_state->toc.Find(quick_string<8>(name));
  if (found == m_state->toc.end())
  {
    return false;
  }
  // Nothing is lost in the cast, since the stored ids were read as 32-bit values.
  id = static_cast<uint32_t>(found->second);
  return true;
}

bool ImageDb::ReadHeader(uint8_t header[16], const char* name)
{
  // An unknown name thus leaves a header of zeros.
  std::memset(header, 0, ImageHeader::kSize);
  uint32_t id = 0;
  return FindRecord(name, id) && m_state->file->ReadRecord(id, header, ImageHeader::kSize);
}

// The buffer must have room for the unpacked size in the image's header, which ReadHeader can
// fetch beforehand. When unpacking or validation fails, the header and perhaps part of the buffer
// have already been written, so their contents count only on true.
bool ImageDb::ReadImage(uint8_t header[16], uint8_t* buffer, const char* name)
{
  uint32_t id = 0;
  uint32_t size = 0;
  // The size test also keeps the subtraction of the header size below from going negative.
  if (!IsOk() || !FindRecord(name, id) || !m_state->file->GetRecordSize(id, size) ||
      size < ImageHeader::kSize)
  {
    return false;
  }
  // Left unfilled: the read writes every byte of it.
  std::unique_ptr<uint8_t[]> record;
  try
  {
    record = std::make_unique_for_overwrite<uint8_t[]>(size);
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  if (!m_state->file->ReadRecord(id, record.get(), size))
  {
    return false;
  }
  std::memcpy(header, record.get(), ImageHeader::kSize);
  uint32_t unpacked = ImageHeader::GetUnpackedSize(header);
  CStreamBits source(record.get() + ImageHeader::kSize, static_cast<int>(size - ImageHeader::kSize), false);
  CStreamBits destination(buffer, static_cast<int>(unpacked));
  // The output must be filled exactly: 90 bytes where the header says 100 is a failure. Validate
  // comes last because it needs the complete data, and the code that walks the span lists depends
  // on its result.
  return DecompressStream(source, destination) && destination.GetPosition() == static_cast<int>(unpacked) &&
         SpanData::Validate(buffer, unpacked, ImageHeader::GetWidth(header), ImageHeader::GetHeight(header));
}

void ImageDb::GetNames(ky_vector<ky_string>& names) const
{
  // Earlier contents are dropped, so after a failed load the caller gets an empty list.
  names.clear();
  for (const auto& entry : m_state->toc)
  {
    names.push_back(ky_string(entry.first.c_str()));
  }
}
