#pragma once
// Adds an authored clip to the game's main archive under its file name.

#include <initializer_list>
#include <string>

#include "content/clips/Easing.h"
#include "content/clips/FielderShape.h"

class ClipBuilder;
class ContentSet;
class Skeleton;

/// Builds `clip` and files it as `fileName`; false with `error` naming the clip when it cannot.
bool AddClip(ContentSet& content, const ClipBuilder& clip, const char* fileName, std::string& error);

/// A fielder's shape at a time of his clip (ms), reached from the key before with `ease`.
struct ShapeKey {
    int ms = 0;
    FielderShape shape;
    Ease ease = Ease::kInOut;
};
/// A clip of the fielders' skeleton from key shapes, filed as `name`.
bool AddShapes(ContentSet& content, const Skeleton& skeleton, const char* name,
               std::initializer_list<ShapeKey> keys, std::string& error, int fps = 60);
