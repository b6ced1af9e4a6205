// An imported art picture as the art build takes it: read as PNG, then
// trimmed, scaled, recoloured, mirrored, shadowed, mapped to a palette made
// from it and coded as span data.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/SpanEncoder.h"
#include "Support/FuzzFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("art.png", data, size);
  SRgbaPicture picture;
  std::string error;
  // Pictures larger than any art we import only make the run slow.
  if (!ReadPng(path, picture, error) || picture.width > 512 || picture.height > 512)
    return 0;
  RecolourTeam(picture, RaceColour(2));
  for (ERecolour kind : {ERecolour::kFire, ERecolour::kAsh, ERecolour::kPale})
    Recolour(picture, kind);
  const SRgbaPicture trimmed = TrimPicture(picture);
  const SRgbaPicture fitted = FitPicture(trimmed, 48, 38);
  const SRgbaPicture scaled = ScalePicture(MirrorPicture(trimmed), 55, 67);
  const SRgbaPicture shadow = ShadowOf(fitted, 30, {10, 10, 12});
  SRgbaPicture crop = CropPicture(picture, -3, 2, picture.width / 2 + 5, picture.height);
  OverlayPicture(crop, shadow, -4, 7);

  uint8_t screen[1024];
  MakeMasterPalette({fitted, scaled}, screen);
  CMasterPalette palette;
  for (int i = 0; i < 1024; ++i)
    palette.Screen()[i] = screen[i];
  const SRgbaPicture& cropped = crop;
  for (const SRgbaPicture* each : {&fitted, &scaled, &cropped})
  {
    const SIndexedPicture indexed = IndexWithPalette(*each, palette);
    std::vector<uint8_t> spans;
    EncodeSpans(indexed, spans, error);
    const SRgbaPicture back = ColourOfIndexed(indexed, screen);
    if (back.width != each->width || back.height != each->height)
      __builtin_trap();
  }
  return 0;
}
