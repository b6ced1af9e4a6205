// A line of a clip list as clipbuild reads it; a battle clip it describes is
// painted (its first, blow and last frames, over a small figure) when its
// frames are small enough to paint quickly.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/BattleClipPainter.h"
#include "Content/Media/ClipList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  SClipSpec clip;
  std::string reason;
  if (!ParseClipLine(std::string(reinterpret_cast<const char*>(data), size), clip, reason) ||
      !IsBattleClipKind(clip.kind) || clip.width * clip.height > 128 * 128)
    return 0;
  SRgbaPicture figure = MakePicture(8, 12);
  std::fill(figure.rgba.begin(), figure.rgba.end(), static_cast<uint8_t>(200));
  for (const int frame : {0, std::min(8, clip.frames - 1), clip.frames - 1})
  {
    SRgbaPicture picture;
    PaintBattleClipFrame(clip, frame, &figure, picture, reason);
  }
  return 0;
}
