/*
 * Moves pictures between PNG files and plain RGBA memory through libpng's simplified interface.
 * Reading takes two steps, the header first and the pixels only once the stated size has passed.
 * Both directions return false on failure, with the path and the reason in the error text.
 */
#include "Content/Art/PngFiles.h"

#include <png.h>

#include <cstring>
#include <string>

bool ReadPng(const std::string& path, SRgbaPicture& picture, std::string& error, int maxSide)
{
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
  {
    error = path + ": " + image.message;
    return false;
  }
  // The size is the file's claim: a few bytes can state a picture of
  // gigabytes, so it is checked before the pixels are allocated.
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide))
  {
    error = path + ": the picture's stated size " + std::to_string(image.width) + " x " +
            std::to_string(image.height) + " is not 1 to " + std::to_string(maxSide) + " pixels a side";
    // After a successful start libpng holds state for the image, so leaving before the finishing
    // call means freeing it here.
    png_image_free(&image);
    return false;
  }
  // Set before PNG_IMAGE_SIZE, which takes its bytes per pixel from the format: 10 x 5 pixels come
  // to 200 bytes.
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
  {
    error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool WritePng(const std::string& path, const SRgbaPicture& picture, std::string& error)
{
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  // The length is compared first, so libpng is not handed a short buffer; its message is then
  // still empty and the text below steps in.
  if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4 ||
      !png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr))
  {
    error = path + ": " + (image.message[0] ? image.message : "the picture's size does not match its pixels");
    return false;
  }
  return true;
}
