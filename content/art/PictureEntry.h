#pragma once
// Turning a drawn picture into an archive entry.

#include <string>
#include <string_view>

#include "content/art/Canvas.h"

class ContentSet;

/// Bleeds colour into the transparent pixels of `canvas`'s picture, encodes it as PNG and stores it,
/// unpacked, in `archive` under `name`. False with `error` set when the canvas or the encoder failed.
bool AddPicture(ContentSet& content, std::string_view archive, std::string name, const Canvas& canvas,
                std::string& error);
