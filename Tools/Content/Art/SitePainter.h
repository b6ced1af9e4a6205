#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

// The pictures of the site screens, each a small scene under its sky in a
// bronze frame, drawn to any size: the merchant's stall ("SITE0002"), the
// quartermaster of a mission ("SITE0003"), the mage tower ("SITE0004"), the
// mercenary camp ("SITE0005") and the training ground with its drill master
// ("SITE0006").
namespace sitepainter
{
constexpr const char* kMerchantStall = "SITE0002";
constexpr const char* kQuartermaster = "SITE0003";
constexpr const char* kMageTower = "SITE0004";
constexpr const char* kMercenaryCamp = "SITE0005";
constexpr const char* kTrainingGround = "SITE0006";

// Paints the scene of the name over the whole picture; false for a name
// that is no site picture.
bool PaintSitePicture(SRgbaPicture& p, const std::string& name);
}
