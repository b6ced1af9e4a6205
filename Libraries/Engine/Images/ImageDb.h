#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"

#include <cstdint>

class CPalette;

// An image database: a resource container with a "DBI" header record, a
// palette and a table of contents from image names to records. Opening never
// fails outright; a failure is kept as the error text.
class ImageDb
{
public:
  explicit ImageDb(const char* fileName);
  ImageDb(const ImageDb&) = delete;
  ImageDb& operator=(const ImageDb&) = delete;
  virtual ~ImageDb();

  // Empty when the open succeeded.
  const ky_string& GetError() const;
  bool IsOk() const;
  const ky_string& GetFileName() const;

  // The palette made from the palette record (screen order), and the record
  // as read (1024 bytes, colour-table order).
  const CPalette& GetPalette() const;
  const uint8_t* GetPaletteRecord() const;

  // The first 16 bytes of the named image's record; the output is zeroed
  // first. Names are looked up as given (first 8 characters, case kept).
  bool ReadHeader(uint8_t header[16], const char* name);
  // Reads and unpacks the named image; the buffer holds the header's
  // unpacked size. False unless the unpacked span data fills exactly that
  // size and is sound for the header's width and height.
  bool ReadImage(uint8_t header[16], uint8_t* buffer, const char* name);
  // Every name of the table of contents in ascending byte order.
  void GetNames(ky_vector<ky_string>& names) const;

private:
  struct SState;
  bool FindRecord(const char* name, uint32_t& id) const;
  bool Fail(const char* error);
  bool ReadDbHeader();
  bool ReadPalette();
  bool ReadToc();

  OwnerPtr<SState> m_state;
};
