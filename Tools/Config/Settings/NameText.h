#pragma once

#include <string>

// The settings file holds the player name in the game's code page,
// Windows-1252, one byte a character; the window shows UTF-8.
namespace NameText
{
// Each byte as its character; the five bytes the code page leaves unused
// stand for the control characters of the same number, so every name comes
// back unchanged.
std::string ToUtf8(const std::string& bytes);
// Each character as its byte; '?' for a character the code page lacks and
// for a broken UTF-8 sequence.
std::string FromUtf8(const std::string& text);
}
