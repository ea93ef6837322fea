#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The device's photo gallery: an album is a folder in `Folders::Pictures`.
namespace Engine::Gallery {

struct SaveOptions {
    std::string album;
    std::string fileName;  ///< Without an extension. A name that is taken gets a number.
};

using Completion = std::function<void(bool success, const std::string& error)>;

/// Takes "image/png" only. The outcome is reported in the next frame.
void Save(const std::vector<std::uint8_t>& content, const std::string& mimeType, const SaveOptions& options,
          Completion done);

}  // namespace Engine::Gallery
