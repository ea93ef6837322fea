#pragma once

#include <filesystem>
#include <map>

#include "engine/services/PlayerServices.h"

namespace Engine {

/// A folder with a file for each key, which some other program may carry between machines. What was set here since the
/// last synchronisation wins over the folder's copy.
class FolderCloudStore : public CloudStore {
public:
    /// With an empty path it makes a folder of its own. A chosen one is never created: it may be on a drive that is
    /// not there just now.
    explicit FolderCloudStore(std::filesystem::path chosenFolder) : chosen(std::move(chosenFolder)) {}

    bool HasKey(const std::string& key) const override { return unsent.contains(key) || received.contains(key); }
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, std::string value) override { unsent[key] = std::move(value); }
    /// Has done its work when it returns, so that it also serves while quitting.
    void Synchronize() override;

private:
    using Values = std::map<std::string, std::string>;

    void Exchange();

    std::filesystem::path chosen;
    Values received;
    Values unsent;
};

}  // namespace Engine
