#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zvtest
{
// The bytes of a file, empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Makes the file hold exactly these bytes.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// A PNG file of some 70 bytes whose header states a picture of width x
// height 8-bit RGBA pixels: the size a reader must not trust.
std::string PngStatingSize(std::uint32_t width, std::uint32_t height);
// The text of a settings file with each relative folder of its
// "Installation" section made absolute from the file's own folder, for a
// copy of it placed elsewhere.
std::string SettingsForCopy(const std::filesystem::path& settingsFile);
}
