#pragma once
// The host's packaged files (resource archives, sounds): the build's generated content, read-only.
// The library names them with or without a folder ("res/cricket.dat"); the host looks them up by their
// bare name, the part after the last '/' or '\\'. Files are read once and kept.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ContentFolder {
public:
    /// Serves `folder`; an empty path serves nothing.
    explicit ContentFolder(std::filesystem::path folder);

    /// The folder that ORV_CONTENT_DIR names, or an empty path when it is not set.
    [[nodiscard]] static std::filesystem::path FromEnvironment();

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    /// The name after its last separator; "" when that is empty, "." or "..".
    [[nodiscard]] static std::string BareName(std::string_view name);
    /// The file's bytes, or null when there is no such file. Owned by the folder.
    [[nodiscard]] const std::vector<std::uint8_t>* Find(std::string_view name);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<std::vector<std::uint8_t>>, std::less<>> files_;
};
