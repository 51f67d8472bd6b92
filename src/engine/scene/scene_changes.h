#pragma once

#include <cstdint>

// Counts the changes that can alter a frame's picture, so that what draws the scene may keep what it drew while the
// counts stand still. `Shape` is the tree, its order and which components are live; `All` adds placements and what
// each graphic shows. Everything is on the main thread.
namespace SceneChanges {

inline uint64_t shape = 0;
inline uint64_t all = 0;

// Numbers the passes that list what is in the tree. A change of shape stamps the changed object and its ancestors with
// the number of the next pass (see Object::ShapeStamp), so that a pass can tell the subtrees that stayed as the last
// one saw them.
inline uint64_t pass = 1;

inline void NoteShape() {
    ++shape;
    ++all;
}
inline void Note() {
    ++all;
}

// The number of a pass that is about to walk the tree; later changes are stamped with higher ones.
inline uint64_t StartPass() {
    return pass++;
}

} // namespace SceneChanges
