// An imported art picture as the art build takes it: read as PNG, then
// trimmed, scaled, recoloured, mirrored, shadowed, set on another as a
// rider or laid on it as a held prop, mapped to a palette made
// from it and coded as span data. The PNG library checks its own sums, so
// little of a mutated file gets through it: an input that is no PNG is taken
// as raw pixels instead (byte 0 the width, 1 to 64, then RGBA rows).
#include "Content/Art/ArtPicture.h"
#include "Content/Art/FaceRider.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PropShading.h"
#include "Content/Art/SpanEncoder.h"
#include "Support/FuzzFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Larger than any art we import only makes the run slow.
constexpr int kMaxSide = 512;
constexpr int kMaxRawWidth = 64;
const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool RawPicture(const uint8_t* data, size_t size, SRgbaPicture& picture)
{
  if (size < 1 || data[0] < 1 || data[0] > kMaxRawWidth)
    return false;
  picture.width = data[0];
  picture.height = static_cast<int>(std::min<size_t>((size - 1) / (4u * picture.width), kMaxSide));
  if (picture.height == 0)
    return false;
  picture.rgba.assign(data + 1, data + 1 + static_cast<size_t>(picture.width) * picture.height * 4);
  return true;
}

void Import(const SRgbaPicture& picture)
{
  SRgbaPicture team = picture;
  RecolourTeam(team, RaceColour(2));
  for (ERecolour kind : {ERecolour::kFire, ERecolour::kAsh, ERecolour::kPale})
    Recolour(team, kind);
  const SRgbaPicture trimmed = TrimPicture(team);
  // Half the sizes of a unit's art: every step's work grows with the
  // pictures it makes, its code does not.
  const SRgbaPicture fitted = FitPicture(trimmed, 24, 19);
  const SRgbaPicture scaled = ScalePicture(MirrorPicture(trimmed), 27, 33);
  const SRgbaPicture shadow = ShadowOf(fitted, 30, {10, 10, 12});
  SRgbaPicture crop = CropPicture(team, -3, 2, team.width / 2 + 5, team.height);
  OverlayPicture(crop, shadow, -4, 7);
  // A rider set on a mount, and a prop laid on a face, of any shapes.
  const SRgbaPicture ridden = WithRider(fitted, scaled, {40, 40, 100});
  LayShadedProp(crop, ridden, 1.0);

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
    std::string error;
    EncodeSpans(indexed, spans, error);
    const SRgbaPicture back = ColourOfIndexed(indexed, screen);
    if (back.width != each->width || back.height != each->height)
      __builtin_trap();
  }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  SRgbaPicture picture;
  if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
  {
    const std::string path = zvfuzz::WriteScratchFile("art.png", data, size);
    std::string error;
    if (!ReadPng(path, picture, error, kMaxSide))
      return 0;
  }
  else if (!RawPicture(data, size, picture))
  {
    return 0;
  }
  Import(picture);
  return 0;
}
