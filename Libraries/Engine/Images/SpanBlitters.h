#pragma once

#include "Engine/Map/C2DTarget.h"

#include <cstdint>

// The routines that draw span data (see SpanData.h). The data must have
// passed SpanData::Validate.

// Writes length pixels at pixels + row * pitch + x from the source; the run
// kind is SpanData::RunKind, the operation data the caller's.
using SpanOperation = void (*)(uint8_t* pixels, int x, int row, int pitch, const uint8_t* source, int length,
                               int kind, const void* data);

// Copies the source bytes (the two may overlap).
void CopySpan(uint8_t* pixels, int x, int row, int pitch, const uint8_t* source, int length, int kind,
              const void* data);
// Writes table[source byte]; the data is the 256-byte table.
void RemapSpan(uint8_t* pixels, int x, int row, int pitch, const uint8_t* source, int length, int kind,
               const void* data);

// Clipped drawing through an operation, with the target's pixels, pitch and
// clip; a null clip stands for (0, 0)-(1024, 1024) and is for images that lie
// inside the target.
void DrawSpans(const uint8_t* spans, int x, int y, const C2DTarget& target, SpanOperation operation,
               const void* data);
// Clipped copy through the target's row offsets; the clip must be given.
void DrawSpansRows(const uint8_t* spans, int x, int y, const C2DTarget& target);
// Unclipped copy through the target's row offsets, for images wholly inside
// the target with x and y at least 0 and x + run x, y + run y below 2048.
void DrawSpansFast(const uint8_t* spans, int x, int y, const C2DTarget& target);
