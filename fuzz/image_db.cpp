// An image database as it comes: opened and checked, every name of its table
// of contents read and unpacked through an image store (span data checked),
// and each image drawn clipped, remapped and, when it fits, unclipped into a
// small surface; the picture dumper renders it too. Images whose header
// declares more unpacked data than the input could reasonably hold are left
// out: the store zero-fills what the header asks for.
#include "Support/FuzzFiles.h"

#include "Base/Containers/CMemPool.h"
#include "Content/Art/ImageDbDump.h"
#include "Engine/Images/CImageProxy.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Images/RleImage.h"
#include "Engine/Map/C2DTarget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace
{
constexpr int kSide = 128;
constexpr uint64_t kMaxUnpacked = 1 << 18;
constexpr uint64_t kMaxRatio = 256;
// The dumper renders small pictures, and those beyond its own limit, which
// it must refuse before allocating.
constexpr int kDumpPixels = 1 << 16;
constexpr int kDumpSide = 2048;

void DrawAll(const RleImage& image)
{
  std::vector<uint8_t> pixels(kSide * kSide, 0);
  std::vector<int32_t> rows(kSide);
  for (int i = 0; i < kSide; ++i)
    rows[i] = i * kSide;
  uint8_t table[256];
  std::iota(table, table + 256, 0);
  const RECT whole{0, 0, kSide, kSide};
  const RECT part{10, 5, 70, 90};
  const C2DTarget target{pixels.data(), kSide, rows.data(), &whole};
  image.Draw(target, -7, 3);
  image.DrawRemapped(C2DTarget{pixels.data(), kSide, rows.data(), &part}, 20, -4, table);
  image.DrawRows(target, 0, 0);
  image.DrawRows(target, kSide - 5, kSide - 5);
}

bool Dumpable(const uint8_t* header)
{
  const int64_t width = ImageHeader::GetWidth(header);
  const int64_t height = ImageHeader::GetHeight(header);
  return width * height <= kDumpPixels || width > kDumpSide || height > kDumpSide;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.dbi", data, size);
  SmartPtr<ImageDb> db(new ImageDb(path.c_str()));
  if (!db->IsOk())
    return 0;
  ky_vector<ky_string> names;
  db->GetNames(names);
  ImageStore store(db, SmartPtr<CMemPool>(new CMemPool(65536, 65536, 0)));
  const uint64_t limit = std::min<uint64_t>(kMaxUnpacked, kMaxRatio * size);
  for (const ky_string& name : names)
  {
    uint8_t header[ImageHeader::kSize];
    if (!db->ReadHeader(header, name.c_str()) || ImageHeader::GetUnpackedSize(header) > limit)
      continue;
    CImageProxy image = store.GetImage(name.c_str());
    CImageProxy again = store.GetImage(name.c_str());
    if (const RleImage* rle = image.GetImage())
      DrawAll(*rle);
    if (Dumpable(header))
    {
      SRgbaPicture picture;
      std::string error;
      RenderDbImage(*db, name.c_str(), picture, error);
    }
  }
  return 0;
}
