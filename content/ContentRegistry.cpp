#include "content/ContentRegistry.h"

#include <algorithm>

namespace {

// Built on first use: registrations run during static initialisation, in no fixed order.
std::vector<RegisteredProducer>& Registry() {
    static std::vector<RegisteredProducer> producers;
    return producers;
}

}  // namespace

ContentRegistration::ContentRegistration(std::string_view name, ContentProducer producer) {
    Registry().push_back(RegisteredProducer{name, producer});
}

std::vector<RegisteredProducer> RegisteredProducers() {
    std::vector<RegisteredProducer> sorted = Registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const RegisteredProducer& a, const RegisteredProducer& b) { return a.name < b.name; });
    return sorted;
}
