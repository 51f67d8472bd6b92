#pragma once

#include <cstdint>

// Counts the changes that can alter a frame's picture, so that what draws the scene may keep what it drew while the
// counts stand still. `Shape` is the tree, its order and which components are live; `All` adds placements and what
// each graphic shows. Everything is on the main thread.
namespace SceneChanges {

inline uint64_t shape = 0;
inline uint64_t all = 0;

inline void NoteShape() {
    ++shape;
    ++all;
}
inline void Note() {
    ++all;
}

} // namespace SceneChanges
