#pragma once

// Throw the container library's exceptions with their fixed texts.
[[noreturn]] void ThrowOutOfRange();  // os_out_of_range, "out of range error"
[[noreturn]] void ThrowLengthError(); // os_length_error, "length error"
