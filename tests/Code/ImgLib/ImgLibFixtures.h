#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Media/SmackEncoder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CNamedRecordIndex;
class ImageDb;
class ImageStore;

namespace imglibtest
{
// A picture of one colour, every pixel drawn.
SNamedPicture Square(const std::string& name, int width, int height, uint8_t colour);
// Writes an image database of the pictures (a grey ramp palette) made by
// the picture packer's code; false with a test failure otherwise.
bool WriteImageDb(const std::string& path, const std::vector<SNamedPicture>& pictures);
// A store over a database file in the iso pool.
SmartPtr<ImageStore> OpenStore(const std::string& path);
// Writes a named-record file of Smacker clips.
bool WriteClipFile(const std::string& path, const std::vector<std::pair<std::string, SSmackSource>>& clips);
// A silent clip of frames frames of w x h, each a different colour, with a
// key colour in its top-left pixel.
SSmackSource Clip(int width, int height, int frames);
}
