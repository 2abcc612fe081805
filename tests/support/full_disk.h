#pragma once
// A disk with no room left: a small tmpfs mounted on a folder and filled up, for the tests of
// what the programs do when a write finds the disk full. Mounting needs the right to mount
// (root in a container that allows it); elsewhere there is none and the test is skipped.

#include <filesystem>
#include <string>

namespace hm3300::testing {

class FullDisk {
public:
    // Mounts a tmpfs on `folder`, which must exist and be empty. Not filled yet.
    explicit FullDisk(const std::filesystem::path& folder);
    // Unmounts it, with whatever it holds.
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the tmpfs is mounted; when not, why.
    bool mounted() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // Fills every byte that is left with a file of its own.
    void fill() const;

private:
    std::filesystem::path folder_;
    std::string problem_;
};

}  // namespace hm3300::testing
