/// How the process's heap gives memory back to the system.
#pragma once

namespace Platform {

/// Large blocks get pages of their own, which go back to the system as soon as they are freed. Otherwise the heap
/// keeps what the load frees (stored assets, pixels that went to the GPU) resident for the whole run, and it
/// learns to keep ever larger blocks. And the threads share two arenas of the heap rather than each having its own,
/// for every arena keeps its own freed room: with one a thread, how much stayed resident after a load depended on
/// which thread had happened to free what. Call it once, at the start of a program, before any thread starts.
void TuneHeap();

/// Gives back to the system the pages of freed memory that the heap keeps among the smaller blocks in use, which it
/// would otherwise hold resident for later. It walks the whole heap, so it is for moments that seldom come and follow
/// much freeing, such as the closing of a full-screen menu.
void ReturnFreedMemory();

}  // namespace Platform
