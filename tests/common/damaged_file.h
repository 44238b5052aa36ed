#pragma once
// Installation files that are there but cannot be used, for the tests of the installation's rule: a
// folder, a named pipe or a symbolic link to itself in a file's place, or a file of noise.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace kv::test_support {

// `count` bytes of noise from `seed`: each run the same, and no text (control bytes among them).
inline std::string NoiseBytes(std::uint32_t seed, int count) {
    std::string noise;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += static_cast<char>(seed >> 24);
    }
    return noise;
}

// Puts at `file` (whatever was there goes) a folder for "folder", a named pipe for "pipe", a link to
// itself for "loop", else a file holding `content`. False when the place could not be made.
inline bool PutDamagedFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::remove_all(file);
    if (content == "folder") return std::filesystem::create_directory(file);
    if (content == "pipe") return ::mkfifo(file.c_str(), 0600) == 0;
    if (content == "loop") {
        std::filesystem::create_symlink(file.filename(), file);
        return true;
    }
    std::ofstream(file, std::ios::binary) << content;
    return std::filesystem::exists(file);
}

}  // namespace kv::test_support
