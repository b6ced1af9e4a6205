#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Our own sounds, made from short descriptions: a sound is a sequence of
// segments separated by ";", each one of
//   tone <hz> <ms> <volume 0-100> [<end hz>]   a sine (sliding to end hz),
//                                              faded in and out over 5 ms
//   pluck <hz> <ms> <volume 0-100>             a sine that decays to silence
//   noise <ms> <volume 0-100>                  seeded white noise, decaying
//   rest <ms>                                  silence
// and "repeat <n>" before the segments plays them n times. Sounds are
// 22,050 Hz 16-bit mono.
constexpr uint32_t kSynthRate = 22050;

bool SynthesizeSound(const std::string& description, std::vector<int16_t>& samples, std::string& error);
// Writes a 16-bit WAV file of the samples with the channels interleaved.
bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, uint32_t rate,
                  uint16_t channels, std::string& error);
