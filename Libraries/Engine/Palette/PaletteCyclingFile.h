#pragma once

class CPaletteTracks;
class CStdFile;

// Limits of a palette-cycling definition file: more tracks or keys than
// these are not read.
constexpr int kMaxCyclingTracks = 1024;
constexpr int kMaxCyclingKeys = 256;

// Reads a palette-cycling definition file: the interval in milliseconds, the
// number of tracks, then per track a header (palette index, period, number of
// keys) and its key lines (step, red, green, blue). Reading stops at the end
// of the file; a non-number reads as 0. Lines end at LF, a zero byte or an
// end-of-text mark (26), CR is ignored; of a longer line the first 100 bytes
// count, the next is lost and the rest reads as the following line. Tracks
// and keys are added to tracks; interval is set when the file has its first
// line. The file is read whole from where it stands.
void ReadPaletteCyclingFile(CStdFile& file, int& interval, CPaletteTracks& tracks);
