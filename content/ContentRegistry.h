#pragma once
// The parts of the generator (pictures, models, clips, sounds) register themselves here from their
// own files, so that adding one needs no edit elsewhere. They run in the order of their names, which
// keeps the archives' entry order, and so their bytes, the same on every run.

#include <string>
#include <string_view>
#include <vector>

class ContentSet;

/// Adds one part of the game's content to `content`; false with `error` set when it cannot.
using ContentProducer = bool (*)(ContentSet& content, std::string& error);

/// Registers `producer` under `name` (unique, such as "art/title screen"); made as a static object
/// in the producer's file:
///
///     const ContentRegistration kTitle{"art/title screen", &AddTitleScreen};
class ContentRegistration {
public:
    ContentRegistration(std::string_view name, ContentProducer producer);
};

struct RegisteredProducer {
    std::string_view name;
    ContentProducer producer = nullptr;
};

/// Every registered producer, sorted by name.
std::vector<RegisteredProducer> RegisteredProducers();
