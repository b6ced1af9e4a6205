#pragma once

// Gives SDL the allocator of pages made present at once (CPopulatedAllocator)
// for its blocks of 128 KB and more: the window's surface and the picture's
// texture (4 MB at a 1024 x 768 desktop) are cleared whole when made, and
// would otherwise fault in a page at a time. Done before SDL's first
// allocation only (false after it, when SDL's blocks are the C library's);
// once done it stays for the process.
bool UsePopulatedMemoryForSdl();
