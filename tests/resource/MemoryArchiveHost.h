/*
 * Stands in for the platform behind HostInterface so that archive loading can be tested without
 * files. A caller adds archives, selects one by name, then skips and reads forward through it,
 * with a single selection and position shared by those calls. ScopedHost makes such a host the
 * current one and puts the earlier one back when it goes out of scope.
 */
#pragma once
// A host that serves resource archives from memory and counts what the library asks of it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commonSrc/resource/HostInterface.h"

class MemoryArchiveHost : public HostInterface {
public:
    void AddArchive(const std::string& name, std::vector<std::uint8_t> bytes) {
        archives_[name] = std::move(bytes);
    }

    int getResourceLoaderBufferSize() override { return 4096; }
    bool selectResourceLoader(const char* name) override {
        // Counting and logging come before the lookup, so failed requests show up too, with a null
        // name logged as an empty string. A failed request leaves the earlier selection and
        // position in place.
        ++selects;
        selectLog.emplace_back(name != nullptr ? name : "");
        const auto found = name != nullptr ? archives_.find(name) : archives_.end();
        if (found == archives_.end()) return false;
        selected_ = &found->second;
        position_ = 0;
        return true;
    }
    bool resetResource() override {
        position_ = 0;
        return selected_ != nullptr;
    }
    bool skipResourceBytes(int count) override {
        if (selected_ == nullptr || count < 0) return false;
        // Skipping beyond the end stops at the end and still succeeds, which keeps the subtraction
        // in readFromResource from wrapping below zero.
        position_ = std::min(selected_->size(), position_ + static_cast<std::size_t>(count));
        return true;
    }
    int readFromResource(std::uint8_t* dest, int length) override {
        ++reads;
        if (selected_ == nullptr || length <= 0) return 0;
        // A read near the end is cut to what is left: with 3 bytes remaining, a request for 10
        // copies and returns 3.
        const std::size_t copied = std::min(selected_->size() - position_, static_cast<std::size_t>(length));
        if (copied > 0) std::memcpy(dest, selected_->data() + position_, copied);
        position_ += copied;
        return static_cast<int>(copied);
    }

    int fopen(const char*, int) override { return 0; }
    void fclose(int) override {}
    int fseek(int, int, int) override { return 0; }
    int fread(int, char*, int) override { return 0; }
    int fwrite(int, const char*, int) override { return -1; }
    int LoadSound(const char*, bool) override { return -1; }
    void PlaySound(int) override {}
    void PauseSound(int) override {}
    void StopSound(int) override {}
    void ReleaseSound(int) override {}
    void PauseAllSounds() override {}
    void ResumeAllSounds() override {}
    void StopAllSounds() override {}
    void notifyCompletion() override {}
    void enableADScreen() override {}
    void openLinkInBrowser(const char*) override {}

    int selects = 0;
    int reads = 0;
    std::vector<std::string> selectLog;

private:
    std::map<std::string, std::vector<std::uint8_t>> archives_;
    // Points into archives_ and owns nothing. Map elements do not move when others are added, so a
    // later AddArchive under another name leaves it valid.
    const std::vector<std::uint8_t>* selected_ = nullptr;
    std::size_t position_ = 0;
};

/// Installs a host for the lifetime of a test.
class ScopedHost {
public:
    // The initialiser saves the current host before the body replaces it. The installed host is
    // not owned and must outlive this object.
    explicit ScopedHost(HostInterface* host) : previous_(CurrentHost()) { SetCurrentHost(host); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;
    ~ScopedHost() { SetCurrentHost(previous_); }

private:
    HostInterface* previous_;
};
