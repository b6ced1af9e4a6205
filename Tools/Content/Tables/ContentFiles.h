#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>

// Reads a whole file into a byte container (a string or a byte vector);
// false when the file cannot be opened or read.
template <class Bytes> bool ReadWholeFile(const std::filesystem::path& path, Bytes& bytes)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
  {
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}
