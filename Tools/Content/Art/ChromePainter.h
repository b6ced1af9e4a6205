#pragma once

#include "Content/Art/PngFiles.h"
#include "Content/Check/DialogContent.h"

#include <string>

class CButtonLabels;
class CLabelFont;

// The interface pictures the dialog scripts name, drawn in one style:
// bronze plates on dark stone. Dialog backgrounds are a carved stone frame
// with a bronze rim around a dark leather field; a button's pictures are
// named by its size letter, its key and its state (N normal, H hot, P
// pressed, D disabled), and carry the key's words of the label table or,
// for the arrow keys, an arrow (the key WHEEL is see-through: a button over
// a picture that turns when clicked); toggles are small plates that show a green
// stone when checked (CN, CH); scroll bars a sunken groove and a plate for
// a knob; the currencies' pictures are CurrencyIcons', the site screens'
// scenes SitePainter's.
class CChromePainter
{
public:
  // Without labels and font, buttons are drawn without their words.
  CChromePainter(const CButtonLabels* labels, const CLabelFont* font) : m_labels(labels), m_font(font) {}

  // False with the reason when a button's key has no words in the table or
  // its words fit no size of the font.
  bool Paint(const SScriptPicture& picture, SRgbaPicture& out, std::string& error) const;

private:
  bool PaintButton(const SScriptPicture& picture, SRgbaPicture& p, std::string& error) const;

  const CButtonLabels* m_labels;
  const CLabelFont* m_font;
};
