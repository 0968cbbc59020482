#pragma once
// Adds an authored clip to the game's main archive under its file name.

#include <string>

class ClipBuilder;
class ContentSet;

/// Builds `clip` and files it as `fileName`; false with `error` naming the clip when it cannot.
bool AddClip(ContentSet& content, const ClipBuilder& clip, const char* fileName, std::string& error);
