#pragma once

#include <filesystem>
#include <string>

namespace zvtest
{
// The bytes of a file, empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Makes the file hold exactly these bytes.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
}
