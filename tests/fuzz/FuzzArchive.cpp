/*
 * Offers the input as an in-memory archive, then looks up, loads and frees each listed entry by
 * name and by id. The host is declared before its installer and the manager, so it is destroyed
 * last.
 */
#include <string>
#include <vector>

#include "commonSrc/resource/ResourceManager.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/resource/MemoryArchiveHost.h"

int FuzzArchive(const std::uint8_t* data, std::size_t size) {
    MemoryArchiveHost host;
    host.AddArchive("fuzz.dat", std::vector<std::uint8_t>(data, data + size));
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    manager.AddDatFile("res/fuzz.dat");
    manager.SetDatFile("fuzz.dat");
    // Names and ids are copied out first, so the loop that loads and frees holds no reference into
    // the manager's entry list.
    std::vector<std::string> names;
    std::vector<std::uint32_t> ids;
    for (const ResourceEntry& entry : manager.Entries(0)) {
        names.push_back(entry.name);
        ids.push_back(entry.id);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::uint32_t loadedSize = 0;
        const std::uint8_t* bytes = manager.LoadResData(names[i], &loadedSize);
        // Touch every byte handed out, so that a block shorter than its size shows.
        volatile std::uint8_t sum = 0;
        if (bytes != nullptr) {
            for (std::uint32_t b = 0; b < loadedSize; ++b)
                sum = static_cast<std::uint8_t>(sum + bytes[b]);
        }
        manager.GetResId(names[i]);
        manager.GetResSize(names[i]);
        manager.FreeResData(names[i]);
        // The load by id follows the release by name, so the entry is fetched anew, this time
        // without asking for its size.
        manager.LoadResData(static_cast<int>(ids[i]), nullptr);
        manager.GetResName(static_cast<int>(ids[i]));
        manager.FreeResData(static_cast<int>(ids[i]));
    }
    return 0;
}
