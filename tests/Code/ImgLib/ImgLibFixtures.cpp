/*
 * Builds pictures and clips in memory and writes them with the content tools' own encoders and
 * container writer, so that tests read real files. The two writing helpers record a test failure
 * and also return false, which lets a caller stop early. OpenStore goes the other way, from a
 * database file to a store that takes its memory from a pool.
 */
#include "ImgLibFixtures.h"

#include "Base/Containers/CMemPool.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/ImgLibPools.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace imglibtest
{
SNamedPicture Square(const std::string& name, int width, int height, uint8_t colour)
{
  SNamedPicture picture;
  picture.name = name;
  picture.picture.width = width;
  picture.picture.height = height;
  picture.picture.index.assign(static_cast<size_t>(width * height), colour);
  picture.picture.opaque.assign(static_cast<size_t>(width * height), 1);
  return picture;
}

bool WriteImageDb(const std::string& path, const std::vector<SNamedPicture>& pictures)
{
  uint8_t palette[1024] = {};
  // Four bytes an entry, the fourth left 0. Entry 100 is (100, 100, 100), so a pixel's index is
  // also its brightness.
  for (int i = 0; i < 256; ++i)
    palette[i * 4] = palette[i * 4 + 1] = palette[i * 4 + 2] = static_cast<uint8_t>(i);
  std::vector<SContainerRecord> records;
  std::string error;
  const bool ok =
      MakeImageDbRecords(pictures, palette, records, error) && WriteResourceContainer(path, records, error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

SmartPtr<ImageStore> OpenStore(const std::string& path)
{
  // Pools must exist before Get can hand one out; calling Create again keeps those already made.
  ImgLibPools::Create();
  SmartPtr<ImageDb> db(new ImageDb(path.c_str()));
  EXPECT_TRUE(db->IsOk()) << db->GetError().c_str();
  return SmartPtr<ImageStore>(new ImageStore(db, ImgLibPools::Get(ImgLibPools::kIsoImages)));
}

bool WriteClipFile(const std::string& path, const std::vector<std::pair<std::string, SSmackSource>>& clips)
{
  std::vector<std::pair<std::string, uint32_t>> names;
  // The first two records are held back for MakeNamedFileRecords, which fills them once all names
  // and ids are known. The clips follow with ids from 3 up: two clips get 3 and 4.
  std::vector<SContainerRecord> records(2);
  std::string error;
  for (size_t i = 0; i < clips.size(); ++i)
  {
    SContainerRecord record;
    record.id = static_cast<uint32_t>(3 + i);
    record.name = clips[i].first;
    if (!EncodeSmacker(clips[i].second, record.data, error))
    {
      ADD_FAILURE() << error;
      return false;
    }
    names.emplace_back(clips[i].first, record.id);
    records.push_back(std::move(record));
  }
  const bool ok = MakeNamedFileRecords(names, records[0], records[1], error) &&
                  WriteResourceContainer(path, records, error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

SSmackSource Clip(int width, int height, int frames)
{
  SSmackSource clip;
  clip.width = static_cast<uint32_t>(width);
  clip.height = static_cast<uint32_t>(height);
  // Three bytes a colour here, 256 * 3 = 768, unlike the four of the image database.
  std::vector<uint8_t> palette(768, 0);
  for (int i = 0; i < 256; ++i)
    palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = static_cast<uint8_t>(i);
  clip.palettes.push_back(std::move(palette));
  for (int f = 0; f < frames; ++f)
  {
    // Colours run from 20 to 219 and then repeat: frame 200 looks like frame 0. None of them is 7,
    // so the key pixel set next stands out in each frame. That write needs a width and height of
    // at least 1.
    std::vector<uint8_t> frame(static_cast<size_t>(width * height), static_cast<uint8_t>(20 + f % 200));
    frame[0] = 7;
    clip.frames.push_back(std::move(frame));
  }
  return clip;
}

}
