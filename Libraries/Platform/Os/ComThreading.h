#pragma once

// Per-thread start and end of the component runtime. Nothing needs starting
// here; the calls keep their places in the thread bodies.
inline void CoInitialize() {}
inline void CoUninitialize() {}
