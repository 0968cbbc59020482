#pragma once
// Turning a finished model or pivot clip into an archive entry.

#include <string>
#include <string_view>

#include "content/formats/M3dWriter.h"
#include "content/formats/PivWriter.h"

class ContentSet;

/// Writes `model` and stores it in `archive` under `name`. False with `error` set (naming the file)
/// when the writer refuses it.
bool AddModel(ContentSet& content, std::string_view archive, const std::string& name, const M3dModel& model,
              std::string& error);
/// The same for a pivot clip, stored under its name with ".piv".
bool AddPivotClip(ContentSet& content, std::string_view archive, const PivClip& clip, std::string& error);
