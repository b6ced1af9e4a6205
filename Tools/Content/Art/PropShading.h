#pragma once

#include "Content/Art/PngFiles.h"

// Lays a prop drawn flat on a transparent layer onto a face so that it
// looks held rather than pasted on: its solid parts rounded by the light
// from the upper left (lit where their edge faces it, darkened where it
// faces away), its dark rim softened into the colours beneath, and a soft
// shadow cast down and to the right onto the face. The layer's
// half-transparent parts (a glow) are laid as they are. `scale` is the
// face's width over 55; the layer is laid from the face's upper left.
void LayShadedProp(SRgbaPicture& face, const SRgbaPicture& layer, double scale);
