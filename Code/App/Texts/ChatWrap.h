#pragma once

#include <functional>
#include <string>
#include <vector>

// A chat line cut into the lines of a width: at the last blank that fits,
// or inside a word longer than the width; `measure` gives a text's width.
// An empty text gives no line.
std::vector<std::string> WrapChatLine(const std::string& text, int width,
                                      const std::function<int(const std::string&)>& measure);

// The chat line as the rows of a width in the game's normal font show it,
// at least one row: the text whole on one row when the fonts are not loaded
// or the text is empty.
std::vector<std::string> WrapChatRows(const std::string& text, int width);

// A list row's name with the mark after it (" (computer)"), in a width: the
// name whole when all fits, else cut with "..." so that the mark stays
// whole; the mark alone when not even "..." fits before it.
std::string FitNameAndMark(const std::string& name, const std::string& mark, int width,
                           const std::function<int(const std::string&)>& measure);

// The same in the game's normal font: the text whole when the fonts are
// not loaded.
std::string FitNameAndMarkRow(const std::string& name, const std::string& mark, int width);
