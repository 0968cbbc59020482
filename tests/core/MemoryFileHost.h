#pragma once
// A host that keeps its files in memory and answers the file upcalls as the desktop host does: mode
// 1 opens an existing file for reading, modes 2 and 4 start it afresh; whence 0 is the start, 1 the
// current position, 2 the end. Every other upcall answers its "missing" value. Installs itself as
// the current host while it exists.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/QuietHost.h"

class MemoryFileHost : public QuietHost {
public:
    int fopen(const char* name, int mode) override;
    void fclose(int handle) override;
    int fseek(int handle, int offset, int whence) override;
    int fread(int handle, char* dest, int length) override;
    int fwrite(int handle, const char* src, int length) override;

    int LoadSound(const char* name, bool loop) override;
    void PlaySound(int id) override { calls.push_back("PlaySound " + std::to_string(id)); }
    void PauseSound(int id) override { calls.push_back("PauseSound " + std::to_string(id)); }
    void StopSound(int id) override { calls.push_back("StopSound " + std::to_string(id)); }
    void ReleaseSound(int id) override { calls.push_back("ReleaseSound " + std::to_string(id)); }
    void PauseAllSounds() override { calls.push_back("PauseAllSounds"); }
    void ResumeAllSounds() override { calls.push_back("ResumeAllSounds"); }
    void StopAllSounds() override { calls.push_back("StopAllSounds"); }

    std::map<std::string, std::string> files;
    /// Each upcall as "name args", e.g. "fopen sound.txt 1", "fclose 1", "fseek 1 -1 1".
    std::vector<std::string> calls;

private:
    struct OpenFile {
        std::string name;
        std::size_t position = 0;
    };
    std::map<int, OpenFile> open_;
    int nextHostHandle_ = 0;
};
