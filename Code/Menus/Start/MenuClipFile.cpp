/*
 * Builds the function that opens menu clips by record name out of one indexed file.
 */
#include "Menus/Start/MenuClipFile.h"

#include "Base/Containers/CMemPool.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/ImgLibPools.h"

#include <memory>

CMenuVideos::Opener MenuClipOpener(const std::string& path)
{
  // Shared, because copies of the opener share one index, which lives as long as the last of them.
  auto clips = std::make_shared<CNamedRecordIndex>(path.c_str());
  return [clips](const std::string& record, bool transparent) -> CSmackAnim*
  {
    uint32_t size = 0;
    const OsFile file = clips->OpenRecord(record.c_str(), &size);
    if (file == kInvalidOsFile)
      return nullptr;
    CSmackAnim* clip =
        CSmackAnim::Open(file, size, record.c_str(), transparent, 0, ImgLibPools::Get(ImgLibPools::kStartup));
    // Without a clip the handle is still ours to close.
    if (clip == nullptr)
      OsCloseFile(file);
    return clip;
  };
}
